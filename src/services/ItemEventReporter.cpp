/*
 * The main icon's tap is fired through AnalyticHelper, while the skin page and the shown pop-up go
 * straight to AnalyticDataHelper, the pop-up with its offer id as a property.
 */
#include "src/services/ItemEventReporter.h"

#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/ServiceStrings.h"

namespace services {

void ItemEventReporter::ClickPrepareMainIcon() {
    AnalyticHelper::FireEvent(AnalyticEvent::btn_gameready_mianicon, nullptr, true, false);
}

void ItemEventReporter::ClickPrepareSkinPage() { AnalyticDataHelper::Track(str::kEventPrepareSkinPage); }

void ItemEventReporter::ReportWhenShowSuccess(int offerId) {
    engine::Properties properties;
    properties.Assign(std::string(str::kParamOfferId), offerId);
    AnalyticDataHelper::Track(str::kEventItemPopShown, properties);
}

}  // namespace services
