#include "src/screens/shop/AboutUsWnd.h"

#include <functional>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "src/app/GameHelper.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

namespace {

void OnClick(engine::GameObject* control, std::function<void()> action) {
    if (auto* listener = ui::EventTriggerListener::Get(control)) {
        listener->onPointerClick = [action = std::move(action)](engine::ui::PointerEventData&) { action(); };
    }
}

}  // namespace

void AboutUsWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::Background + ui::WindowOptions::HideResources;
    OnClick(Control(std::string(str::kAboutClose)), [this] { Close(); });
    OnClick(Control(std::string(str::kAboutPrivacy)), [this] { OnClickPrivacy(); });
    OnClick(Control(std::string(str::kAboutTerms)), [this] { OnClickTermOfService(); });
    engine::GameObject* version = Control(std::string(str::kAboutVersion));
    OnClick(version, [this] { OnClickVersion(); });
    if (engine::GameObject* label = Control(std::string(str::kAboutVersionText), version)) {
        if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetText(engine::Platform::Device().AppVersion());
    }
    WindowBase::OnCreate();
}

void AboutUsWnd::OnClickPrivacy() { app::GameHelper::Privacy(); }

void AboutUsWnd::OnClickTermOfService() { app::GameHelper::TermOfService(); }

}  // namespace screens
