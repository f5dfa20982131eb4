#include "src/screens/shop/ShopDownloadObj.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/data/ShopItemData.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ShopDownloadObj, engine::Component)

namespace {

// The fill waits short of the end until the download reports it is done.
constexpr float kWaitingFill = 0.95f;

}  // namespace

void ShopDownloadObj::DeclareFields(engine::FieldList<ShopDownloadObj>& f) {
    f.Add("loadingImage", &ShopDownloadObj::loadingImage);
    f.Add("fillSpeed", &ShopDownloadObj::fillSpeed);
    f.Add("finishSpeed", &ShopDownloadObj::finishSpeed);
}

void ShopDownloadObj::StartLoading() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    engine::ui::Image* image = loadingImage.Get();
    if (image == nullptr) return;
    image->GetGameObject().SetActive(true);
    image->SetFillAmount(item ? std::clamp(item->LoadingRate, 0.0f, 1.0f) : 0.0f);
    fill_.Stop();
    speed_ = fillSpeed;
    animating_ = true;
    fill_ = StartTask(FillRoutine());
}

void ShopDownloadObj::OnLoading(float fraction) {
    progress = fraction;
    if (fraction >= 1.0f) speed_ = finishSpeed;
}

void ShopDownloadObj::LoadFail() {
    fill_.Stop();
    animating_ = false;
    if (engine::ui::Image* image = loadingImage.Get()) {
        image->SetFillAmount(1.0f);
        image->GetGameObject().SetActive(false);
    }
}

engine::Task ShopDownloadObj::FillRoutine() {
    while (engine::ui::Image* image = loadingImage.Get()) {
        const float limit = speed_ >= finishSpeed ? 1.0f : kWaitingFill;
        const float fill = std::min(limit, image->FillAmount() + speed_ * engine::Time::DeltaTime());
        image->SetFillAmount(fill);
        if (item) item->LoadingRate = fill;
        if (fill >= 1.0f) {
            image->GetGameObject().SetActive(false);
            break;
        }
        co_await engine::NextFrame();
    }
    animating_ = false;
}

}  // namespace screens
