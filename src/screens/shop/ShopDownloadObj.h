#pragma once
// src/screens/shop/ShopDownloadObj.h — the download mark on a shop or preparation item: a radial
// cover over the icon that shrinks while the skin's model downloads.
//
// The cover shows 1 − the record's LoadingRate − a reserve. It shrinks fast to 58 %, slowly to
// 73 % and crawls on until the last download part reports 1, when every step becomes 0.026 and
// it closes within a few frames. The rate lives on the record, so a mark rebuilt for the same
// record continues where it stood. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"

namespace data {
class ShopItemData;
}

namespace screens {

class ShopDownloadObj : public engine::Component {
    ENGINE_COMPONENT(ShopDownloadObj)
public:
    static void DeclareFields(engine::FieldList<ShopDownloadObj>& f);

    // The radial cover (fill 0 to 1).
    engine::Ref<engine::ui::Image> m_loadingImg;
    // The record shown; SetShopItemData also refreshes the cover.
    std::shared_ptr<data::ShopItemData> item;
    // The last progress reported (0 to 1).
    float progress = 0.0f;

    static constexpr float kReserve = 0.05f;
    static constexpr float kFastStep = 0.004f;
    static constexpr float kSlowStep = 0.0004f;
    static constexpr float kCrawlStep = 0.00005f;
    static constexpr float kDoneStep = 0.026f;

    void SetShopItemData(std::shared_ptr<data::ShopItemData> record);
    void SetActive(bool active);
    // Starts the cover while the record downloads; otherwise empties and hides it.
    void RefreshCover();
    void StartLoading();
    void OnLoading(float fraction);
    void LoadFail();

    // Whether the progress task runs.
    bool Animating() const { return progress_.IsRunning(); }
    float FastStep() const { return fast_; }

    void Awake() override;

private:
    engine::Task ProgressRoutine();
    void SetFill();

    engine::TaskHandle progress_;
    float fast_ = kFastStep;
    float slow_ = kSlowStep;
    float crawl_ = kCrawlStep;
};

}  // namespace screens
