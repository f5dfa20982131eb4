#pragma once
// src/screens/shop/HolidayObject.h — an object that belongs to a holiday (a badge, a tag): when it
// wakes it shows itself during its holiday (Hide outside it) or only outside it (Show), and keeps
// that: a holiday that starts or ends while it lives changes nothing. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace screens {

// What a holiday object does outside its holiday.
enum class TimeOutState : int { Show = 0, Hide = 1 };

class HolidayObject : public engine::Component {
    ENGINE_COMPONENT(HolidayObject)
public:
    int m_holidayId = 0;
    TimeOutState m_timeOutState = TimeOutState::Hide;

    static void DeclareFields(engine::FieldList<HolidayObject>& f);

    void Awake() override;
    // Whether the object is in its shown state.
    bool IsShow() const { return isShow_; }
    void SetIsShow(bool value) { isShow_ = value; }

private:
    bool isShow_ = false;
};

}  // namespace screens
