#pragma once
// src/screens/shop/HolidayObject.h — an object that belongs to a holiday (a badge, a tag): it
// takes its shown state when it wakes, from whether its holiday runs. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace screens {

class HolidayObject : public engine::Component {
    ENGINE_COMPONENT(HolidayObject)
public:
    int holidayId = 0;

    static void DeclareFields(engine::FieldList<HolidayObject>& f) { f.Add("holidayId", &HolidayObject::holidayId); }

    void Awake() override;
    // Whether the object is in its shown state (its holiday runs).
    bool IsShow() const { return isShow_; }

private:
    bool isShow_ = false;
};

}  // namespace screens
