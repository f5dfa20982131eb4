/*
 * Animates a download cover from a rate that the animation itself advances, not from the reported
 * progress. Binding a record that is loading starts one task, which raises the record's
 * LoadingRate each frame and redraws the cover. OnLoading changes only the speed of that task, and
 * LoadFail stops it.
 */
#include "src/screens/shop/ShopDownloadObj.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "src/data/ShopItemData.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ShopDownloadObj, engine::Component)

void ShopDownloadObj::DeclareFields(engine::FieldList<ShopDownloadObj>& f) { f.Add("m_loadingImg", &ShopDownloadObj::m_loadingImg); }

void ShopDownloadObj::Awake() {
    if (engine::ui::Image* cover = m_loadingImg.Get()) cover->GetGameObject().SetActive(false);
}

void ShopDownloadObj::SetShopItemData(std::shared_ptr<data::ShopItemData> record) {
    item = std::move(record);
    RefreshCover();
}

void ShopDownloadObj::SetActive(bool active) {
    if (GetGameObject().ActiveSelf() != active) GetGameObject().SetActive(active);
}

void ShopDownloadObj::RefreshCover() {
    if (item && item->IsLoadingModel) {
        StartLoading();
        return;
    }
    if (engine::ui::Image* cover = m_loadingImg.Get()) {
        cover->SetFillAmount(0.0f);
        cover->GetGameObject().SetActive(false);
    }
}

void ShopDownloadObj::SetFill() {
    if (engine::ui::Image* cover = m_loadingImg.Get()) cover->SetFillAmount(1.0f - (item ? item->LoadingRate : 0.0f) - kReserve);
}

void ShopDownloadObj::StartLoading() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // OnLoading may have left all three steps at 0.026, so each new run sets them back.
    fast_ = kFastStep;
    slow_ = kSlowStep;
    crawl_ = kCrawlStep;
    SetFill();
    if (engine::ui::Image* cover = m_loadingImg.Get()) cover->GetGameObject().SetActive(true);
    // Two tasks would advance the same rate twice a frame.
    progress_.Stop();
    progress_ = StartTask(ProgressRoutine());
}

void ShopDownloadObj::OnLoading(float fraction) {
    progress = fraction;
    // From a rate of 0.75, steps of 0.026 need 10 frames to reach 1.
    if (fraction >= 1.0f) fast_ = slow_ = crawl_ = kDoneStep;
}

void ShopDownloadObj::LoadFail() {
    progress_.Stop();
    progress_ = {};
    if (engine::ui::Image* cover = m_loadingImg.Get()) {
        cover->SetFillAmount(1.0f);
        cover->GetGameObject().SetActive(false);
    }
}

engine::Task ShopDownloadObj::ProgressRoutine() {
    // Each phase hands on to the next in the same frame once its condition fails.
    auto loading = [this] { return item && item->IsLoadingModel; };
    while (item && loading() && item->LoadingRate <= 0.58f) {
        item->LoadingRate += fast_;
        SetFill();
        co_await engine::NextFrame();
    }
    while (item && loading() && item->LoadingRate <= 0.73f) {
        item->LoadingRate += slow_;
        SetFill();
        co_await engine::NextFrame();
    }
    // This loop does not test IsLoadingModel, so the cover still runs to its end after loading
    // stops. From 0.73 at 0.00005 a frame that is about 5400 frames, unless OnLoading raises the
    // step.
    while (item && item->LoadingRate < 1.0f) {
        item->LoadingRate += crawl_;
        SetFill();
        co_await engine::NextFrame();
    }
    if (engine::ui::Image* cover = m_loadingImg.Get()) cover->GetGameObject().SetActive(false);
}

}  // namespace screens
