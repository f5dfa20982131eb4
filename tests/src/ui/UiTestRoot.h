#pragma once
// An interface root for UI tests: six layer objects (each with its canvas, scaler, ray caster and
// safe-area child), a banner area, the common element templates and the two shared backgrounds.

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "src/ui/UIRoot.h"
#include "tests/src/core/TestWorld.h"

namespace ui::testing {

// One layer object with its safe-area child; its scaler matches the width.
inline std::string Layer(const char* name, int order) {
    return std::string(R"({"name": ")") + name + R"(", "id": ")" + name +
           R"(", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "fields": {"sortingOrder": )" +
           std::to_string(order) +
           R"(}}, {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 1920]}},
             {"type": "GraphicRaycaster"}],
             "children": [{"name": "SafeArea", "transform": {"type": "RectTransform"}}]})";
}

// Writes the root's template and the templates it and the window base make.
inline void WriteRootTemplates(const core::testing::TestWorld& world) {
    std::string children = Layer("Main", 0) + "," + Layer("SubWindow", 10) + "," + Layer("Popup", 20) + "," +
                           Layer("MessageBox", 30) + "," + Layer("Common", 40) + "," + Layer("Guide", 50) +
                           R"(, {"name": "Banner", "id": "banner", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [1080, 200]}}})";
    world.WriteResource("Prefabs/UI/UIRoot.json", R"({"name": "UIRoot", "components": [{"type": "UIRoot", "fields": {
        "mMainCanvas": {"ref": "Main"}, "mSubWindowCanvas": {"ref": "SubWindow"}, "mPopupCanvas": {"ref": "Popup"},
        "mMsgBoxCanvas": {"ref": "MessageBox"}, "mCommonCanvas": {"ref": "Common"}, "mGuideCanvas": {"ref": "Guide"},
        "mBannerBottom": {"ref": "banner"}}}], "children": [)" + children + "]}");
    for (const char* n : {"UIResourceBar", "UIMainMenu", "UICommonReturn", "UIQvm", "UIFps"}) {
        world.WriteResource(std::string("Prefabs/UI/Common/") + n + ".json",
                            std::string(R"({"name": ")") + n + R"(", "transform": {"type": "RectTransform"}})");
    }
    world.WriteResource("Prefabs/UI/Common/BackgroundExtWnd.json",
                        R"({"name": "BackgroundExtWnd", "transform": {"type": "RectTransform"},
                            "components": [{"type": "Image"}, {"type": "CanvasGroup"}]})");
    world.WriteResource("Prefabs/UI/Common/BackgroundBlurWnd.json",
                        R"({"name": "BackgroundBlurWnd", "active": false, "transform": {"type": "RectTransform"},
                            "components": [{"type": "StaticBluredScreen"}]})");
}

// A window template whose object takes touches through a ray caster of its own.
inline std::string WindowTemplate(const std::string& name) {
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "fields": {"anchoredPosition": [10, 20]}},
              "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]})";
}

inline UIRoot* MakeRoot() {
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/UIRoot");
    if (!prefab) return nullptr;
    engine::GameObject* made = prefab->Instantiate(nullptr, false);
    return made != nullptr ? made->GetComponent<UIRoot>() : nullptr;
}

}  // namespace ui::testing
