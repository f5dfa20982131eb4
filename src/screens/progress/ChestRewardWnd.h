#pragma once
// src/screens/progress/ChestRewardWnd.h — the gift reward pop-up: one won item's
// icon, a claim button and, when allowed, a close and a no-thanks control.
// The bottom banner shows while it is open. Its openers decide what claiming and closing do
// through continueEvent, closeEvent and clickBtnEvent; every way out empties them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Texture.h"
#include "engine/ui/Image.h"
#include "src/ui/ButtonItem.h"
#include "src/ui/UiStrings.h"
#include "src/ui/WindowBase.h"

namespace screens {

class ChestRewardWnd : public ui::WindowBase<ChestRewardWnd> {
public:
    static constexpr std::string_view PrefabeName = ui::str::kPrefabChestRewardWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }

    // The claim offer: bound at once when the button exists, else when the window is made.
    void SetButtonData(const std::string& key, ui::PayButtonKind kind, float r, float g, float b, float a,
                       const std::string& adPosition, const std::string& adPositionType);
    void SetCloseCanShow(bool canShow);
    void SetIconImgData(std::shared_ptr<engine::Sprite> sprite);

    ui::ButtonItem* Button() const { return button_.Get(); }
    void OnClickClose();
    void OnClickNoThanks() { CloseAndClear(); }

    std::function<void()> continueEvent;
    std::function<void()> closeEvent;
    std::function<void()> clickBtnEvent;
    engine::Ref<engine::GameObject> closeImgGo;
    engine::Ref<engine::GameObject> noTxtGo;

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    void RefreshCloseShow();
    void OnButtonSuccess();
    void OnButtonClick();
    void CloseAndClear();
    void BindButton(bool withClick);

    std::optional<ui::PayButtonData> pending_;
    std::shared_ptr<engine::Sprite> icon_;
    bool closeCanShow_ = true;
    engine::Ref<ui::ButtonItem> button_;
    engine::Ref<engine::ui::Image> iconImage_;
};

}  // namespace screens
