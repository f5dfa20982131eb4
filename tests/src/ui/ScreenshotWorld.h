#pragma once
// A hidden window of the virtual display with an engine drawing into it, and the interface root
// of six scaled layers written as a test template (Prefabs/UI/ShotRoot under `resources`), for the
// screenshots of windows. The caller points the resource and persistent paths first.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/backend/Screenshot.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/UI.h"
#include "src/ui/UIRoot.h"
#include "tests/engine/backend/HiddenScreen.h"

namespace ui::testing {

// A layer: a screen canvas scaled from 1080 x 1920, with its safe-area child.
inline std::string ShotLayer(const char* name, int order) {
    return std::string(R"({"name": ")") + name + R"(", "id": ")" + name +
           R"(", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "fields": {"sortingOrder": )" +
           std::to_string(order) +
           R"(}}, {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 1920]}}],
             "children": [{"name": "SafeArea", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}]})";
}

// Writes the six-layer root template under `resources`.
inline void WriteShotRoot(const std::filesystem::path& resources) {
    std::string children;
    const char* names[] = {"Main", "SubWindow", "Popup", "MessageBox", "Common", "Guide"};
    for (int i = 0; i < 6; ++i) children += (i ? "," : "") + ShotLayer(names[i], i * 10);
    std::ofstream(resources / "Prefabs/UI/ShotRoot.json")
        << R"({"name": "UIRoot", "components": [{"type": "UIRoot", "fields": {"mMainCanvas": {"ref": "Main"},
        "mSubWindowCanvas": {"ref": "SubWindow"}, "mPopupCanvas": {"ref": "Popup"}, "mMsgBoxCanvas": {"ref": "MessageBox"},
        "mCommonCanvas": {"ref": "Common"}, "mGuideCanvas": {"ref": "Guide"}}}], "children": [)"
        << children << "]}";
}

class ScreenshotWorld {
public:
    // Check Valid() (and the test's assertions) before use.
    ScreenshotWorld(int width, int height) : width_(width), height_(height) {
        if (!screen_.Open(width, height)) return;
        engine_ = std::make_unique<engine::Engine>();
        engine::Scene3D::Install(*engine_);
        engine::ui::UI::Install(*engine_);
        engine::Anim::Install(*engine_);
        engine::ui::UI::SetScreenSize(engine::Vector2(static_cast<float>(width), static_cast<float>(height)));
        engine_->AddSystem(engine::FrameSlot::Render, "test renderer", [this] { screen_.Draw().RenderFrame(); });
        valid_ = true;
    }
    ~ScreenshotWorld() {
        engine_.reset();
        screen_.Close();
    }
    bool Valid() const { return valid_; }
    engine::Engine& Engine() { return *engine_; }
    // The shot root made from its template, with its resource bar and main menu; null on failure.
    UIRoot* MakeRoot() {
        auto rootTemplate = engine::Resources::Load<engine::Template>("Prefabs/UI/ShotRoot");
        if (!rootTemplate) return nullptr;
        engine::GameObject* made = rootTemplate->Instantiate(nullptr, false);
        UIRoot* root = made != nullptr ? made->GetComponent<UIRoot>() : nullptr;
        if (root != nullptr) root->CreateCommonComponent();
        return root;
    }
    bool Capture(const std::string& path) {
        return engine::backend::Screenshot::Capture(screen_.Framebuffer(), width_, height_, path);
    }

private:
    int width_, height_;
    bool valid_ = false;
    engine::backend::testing::HiddenScreen screen_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace ui::testing
