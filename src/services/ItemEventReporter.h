#pragma once
// src/services/ItemEventReporter.h — the two taps of the preparation window that are reported.

#include "src/core/Singleton.h"

namespace services {

class ItemEventReporter : public core::Singleton<ItemEventReporter> {
public:
    // The main icon: `btn_gameready_mianicon`, paged, without attribution.
    void ClickPrepareMainIcon();
    // A skin page opens: a tracked event without properties.
    void ClickPrepareSkinPage();
    // An item pop-up was shown for the offer: a tracked event with the offer's id.
    void ReportWhenShowSuccess(int offerId);
};

}  // namespace services
