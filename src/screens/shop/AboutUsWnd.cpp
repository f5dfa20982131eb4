/*
 * Binds the close, link and version controls by name and fills in the version text from the
 * platform's device data. The links are handed on to app::GameHelper.
 */
#include "src/screens/shop/AboutUsWnd.h"

#include <string>

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "src/app/GameHelper.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"

namespace screens {

void AboutUsWnd::OnCreate() {
    // Adds to the style already set instead of replacing it.
    mWinStyle = mWinStyle + ui::WindowOptions::Background + ui::WindowOptions::HideResources;
    OnPointerClick(Control(std::string(str::kAboutClose)), [this] { Close(); });
    OnPointerClick(Control(std::string(str::kAboutPrivacy)), [this] { OnClickPrivacy(); });
    OnPointerClick(Control(std::string(str::kAboutTerms)), [this] { OnClickTermOfService(); });
    engine::GameObject* version = Control(std::string(str::kAboutVersion));
    OnPointerClick(version, [this] { OnClickVersion(); });
    // Searched for beneath the version control rather than from the window's root, so the label
    // has to stay its child.
    if (engine::GameObject* label = Control(std::string(str::kAboutVersionText), version)) {
        if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetText(engine::Platform::Device().AppVersion());
    }
    // The base step runs last, after the style and the bindings are in place.
    WindowBase::OnCreate();
}

void AboutUsWnd::OnClickPrivacy() { app::GameHelper::Privacy(); }

void AboutUsWnd::OnClickTermOfService() { app::GameHelper::TermOfService(); }

}  // namespace screens
