#pragma once
// src/screens/shop/SingleItemPopWnd.h — the pop-up that offers one skin (a cloth, skate or sword)
// of the current single-item offer for a ten-minute try-on, paid by an advert ticket or a
// rewarded advert: the skin's model, name and bonus, and a remind-tomorrow toggle saved on close.
//
// Its opener sets SingleItemData of the offer table and opens it. The offer is checked first: a
// kind other than cloth, skate or sword, an id its table lacks, or a transform that is not three
// numbers disables the try-on (logged), and then nothing is charged. A ticket or an advert is
// taken only when the try-on follows. While it exists the loading window leaves the bottom banner
// up when it hides. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/data/OfferPackTable.h"
#include "src/data/ShopItemData.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSingleItemPopWnd = "Prefabs/UI/SingleItemPopWnd";

class SingleItemPopWndMono : public engine::Component {
    ENGINE_COMPONENT(SingleItemPopWndMono)
public:
    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::ui::Button> m_freeBtn;
    engine::Ref<engine::GameObject> m_adIcon;
    engine::Ref<engine::GameObject> m_adTicketGo;
    engine::Ref<engine::ui::Toggle> m_remindMeToggle;
    engine::Ref<engine::ui::RectTransform> m_modelPosRts;
    engine::Ref<engine::ui::Text> m_nameTxt;
    engine::Ref<engine::ui::Text> m_addNumTxt;
    engine::Ref<engine::GameObject> m_hpIconGo;
    engine::Ref<engine::GameObject> m_scoreIconGo;
    engine::Ref<engine::GameObject> m_diamondIconGo;
    engine::Ref<engine::GameObject> m_bgGo_40002;
    engine::Ref<engine::GameObject> m_bgGo_40003;
    engine::Ref<engine::GameObject> m_bgGo_40004;
    engine::Ref<engine::GameObject> m_bgGo_40005;
    engine::Ref<engine::GameObject> m_bgGo_40006;
    static void DeclareFields(engine::FieldList<SingleItemPopWndMono>& f);

    // What an offer holds once checked: the skin's kind, id and record, and its placement.
    struct Offer {
        int kind = 0;
        int itemId = 0;
        std::shared_ptr<data::ShopItemData> skin;
        engine::Vector3 position{0.0f};
        engine::Vector3 rotation{0.0f};
        engine::Vector3 scale{1.0f};
    };
    // The offer checked, or none (logged) when it cannot be tried on.
    static std::optional<Offer> Check(const data::OfferPackData* offer);
    // Three numbers separated by "|", or none.
    static std::optional<engine::Vector3> ParseTriple(std::string_view text);

    void OnTryOnButton();
    void TryOn();
    void OnCloseButton();
    bool CanTryOn() const { return offer_.has_value(); }
    engine::GameObject* Model() const { return model_.Get(); }

    void Start() override;
    void OnDestroy() override;

private:
    void Fill();
    void LoadModel();
    void PlaceModel(const std::shared_ptr<engine::Template>& prefab);
    static engine::Task LoadingGuardRoutine(engine::Ref<engine::GameObject> model);
    engine::Task DelayBannerRoutine();

    std::shared_ptr<data::OfferPackData> record_;
    std::optional<Offer> offer_;
    engine::Ref<engine::GameObject> model_;
};

class SingleItemPopWnd : public ui::WindowBase<SingleItemPopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSingleItemPopWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Common; }

    // Runs as the window closes.
    std::function<void()> OnCloseWndAction;
    SingleItemPopWndMono* View() const { return view_.Get(); }

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    engine::Ref<SingleItemPopWndMono> view_;
    engine::Ref<engine::ui::RectTransform> rect_;
};

}  // namespace screens
