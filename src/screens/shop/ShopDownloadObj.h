#pragma once
// src/screens/shop/ShopDownloadObj.h — the download indicator on a shop or preparation item:
// a loading image whose fill creeps up while the item's model downloads, runs to the end when it
// is done and resets when it fails.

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

    engine::Ref<engine::ui::Image> loadingImage;
    // Fill per second while the download runs, and once it is done.
    float fillSpeed = 0.25f;
    float finishSpeed = 3.0f;
    // The item shown; its loading rate is where the fill starts.
    std::shared_ptr<data::ShopItemData> item;

    void StartLoading();
    void OnLoading(float fraction);
    void LoadFail();

    // The last progress reported (0 to 1).
    float progress = 0.0f;

    bool Animating() const { return animating_; }
    float Speed() const { return speed_; }

private:
    engine::Task FillRoutine();

    engine::TaskHandle fill_;
    bool animating_ = false;
    float speed_ = 0.0f;
};

}  // namespace screens
