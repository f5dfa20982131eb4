/*
 * Hands the service component classes to game::RegisterTypes in a single call. Nothing else
 * happens here: no component is created and no service is started. The includes exist for that one
 * list, since each class named in it has to be declared before the call.
 */
#include "src/GameTypes.h"

#include "src/services/ATTManager.h"
#include "src/services/AdProviderBase.h"
#include "src/services/AdRevenueReporter.h"
#include "src/services/AdsManager.h"
#include "src/services/MediationAdProvider.h"
#include "src/services/NativeAdManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/DailyPush.h"
#include "src/services/DownloadManager.h"
#include "src/services/ExceptionHandler.h"
#include "src/services/GameReport.h"
#include "src/services/LeaderboardManager.h"
#include "src/services/PushMessageReceiver.h"
#include "src/services/RemoteAssetDownloader.h"
#include "src/services/RenderBenchmark.h"
#include "src/services/ShareHelper.h"
#include "src/services/SliderDecimalPrecision.h"

namespace services {

void RegisterComponentTypes() {
    // A new component needs its name here as well as its header above.
    // PushMessageBackgroundReceiver has no include named after it, so its declaration arrives
    // through one of the others.
    game::RegisterTypes<AdProviderBase, AdRevenueReporter, AdsManager, MediationAdProvider, NativeAdManager, AnalyticHelper, AnalyticDataHelper, ATTManager, CloudServiceStarter, DailyPush, DownloadManager,
                        ExceptionHandler, GameReport, LeaderboardManager, PushMessageReceiver,
                        PushMessageBackgroundReceiver, RemoteAssetDownloader, RenderBenchmark, ShareHelper,
                        SliderDecimalPrecision>();
}

}  // namespace services
