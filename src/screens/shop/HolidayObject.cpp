#include "src/screens/shop/HolidayObject.h"

#include "src/data/HolidayTable.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(HolidayObject, engine::Component)

void HolidayObject::Awake() { isShow_ = data::HolidayTable::Instance().IsHolidayOpen(holidayId); }

}  // namespace screens
