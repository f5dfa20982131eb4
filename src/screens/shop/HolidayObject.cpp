/*
 * Decides once, on waking, whether its object is active, from the holiday table and
 * m_timeOutState.
 */
#include "src/screens/shop/HolidayObject.h"

#include "src/data/HolidayTable.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(HolidayObject, engine::Component)

void HolidayObject::DeclareFields(engine::FieldList<HolidayObject>& f) {
    f.Add("m_holidayId", &HolidayObject::m_holidayId);
    f.Add("m_timeOutState", &HolidayObject::m_timeOutState);
}

void HolidayObject::Awake() {
    const bool open = data::HolidayTable::Instance().IsHolidayOpen(m_holidayId);
    // With Show, open gives true != true, hidden; closed gives false != true, shown.
    isShow_ = open != (m_timeOutState == TimeOutState::Show);
    GetGameObject().SetActive(isShow_);
}

}  // namespace screens
