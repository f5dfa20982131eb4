#pragma once
// src/gameplay/InGameHelpers.h — small pieces that stand apart from the level's loop: colour
// channel helpers for UI graphics, the scroll hand-over between an outer view and the song list,
// the demonstration buttons of the text with inline images, the UI input starter and a
// developer component that raises an exception at a fixed frame rhythm.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/ui/TextProQuad.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace gameplay {

class GraphicColorUtil {
public:
    static void SetAlpha(engine::ui::Graphic& graphic, float alpha);
    static void SetRed(engine::ui::Graphic& graphic, float red);
    static void SetGreen(engine::ui::Graphic& graphic, float green);
    static void SetBlue(engine::ui::Graphic& graphic, float blue);
    // The renderer's shared materials themselves; none without a renderer.
    static std::optional<std::vector<std::shared_ptr<engine::Material>>> GetMaterials(const engine::Renderer* renderer);
};

// Hands one vertical drag between the outer scroll view (1) and the song list (2).
class ScrollerSwitcher : public engine::Component,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(ScrollerSwitcher)
public:
    engine::Ref<engine::ui::ScrollRect> parent;
    engine::Ref<ui::ScrollViewMultiplePrefabs> child;
    int ScrollRectIndex() const { return scrollRectIndex_; }
    void SetScrollRectIndex(int index) { scrollRectIndex_ = index; }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    static void DeclareFields(engine::FieldList<ScrollerSwitcher>& f) {
        f.Add("parent", &ScrollerSwitcher::parent);
        f.Add("child", &ScrollerSwitcher::child);
    }

private:
    int scrollRectIndex_ = 1;
};

class EmojiButtons : public engine::Component {
    ENGINE_COMPONENT(EmojiButtons)
public:
    void Emoji0(engine::ui::Text* text);
    void Emoji1(engine::ui::Text* text);
    void Emoji2(engine::ui::Text* text);
    void Emoji3(ui::TextProQuad* quad);
    void Emoji4(ui::TextProQuad* quad);
    void Emoji5(ui::TextProQuad* quad);

private:
    std::optional<std::string> savedText;
};

// Gives its object what UI input needs: a graphic ray caster and an event system (the engine's
// event system reads input itself, so no separate input module is added).
class EventSystemStarter : public engine::Component {
    ENGINE_COMPONENT(EventSystemStarter)
public:
    void Start() override;
};

class ExceptionTester : public engine::Component {
    ENGINE_COMPONENT(ExceptionTester)
public:
    void Start() override { frameCountdown = 0; }
    void Update() override;

private:
    int frameCountdown = 0;
};

}  // namespace gameplay
