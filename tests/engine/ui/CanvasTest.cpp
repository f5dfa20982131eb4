// A canvas rebuilds its draw list only in a frame after something drawn changed, and a skipped
// frame leaves the same list that a rebuild would make.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/content/Texture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/internal/UIState.h"

namespace engine::ui {
namespace {

// What a draw list hands the renderer, flattened so that two lists compare as values.
struct Snapshot {
    std::vector<float> vertices;  // position, colour, uv0 of each vertex
    std::vector<std::uint32_t> indices;
    std::vector<std::string> commands;
    // Floats are compared exactly, with no tolerance, so a kept list must hold the very numbers
    // that a rebuild produces.
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const DrawList& list) {
    Snapshot s;
    for (const UIVertex& v : list.vertices) {
        s.vertices.insert(s.vertices.end(), {v.position.x, v.position.y, v.position.z, float(v.color.r),
                                             float(v.color.g), float(v.color.b), float(v.color.a), v.uv0.x, v.uv0.y});
    }
    s.indices = list.indices;
    for (const DrawCommand& c : list.commands) {
        // The texture is recorded by its address, so two textures of the same size still give
        // different commands. The spaces keep neighbouring numbers apart: 1 and 12 must not read
        // like 11 and 2.
        s.commands.push_back(std::to_string(reinterpret_cast<std::uintptr_t>(c.texture)) + " " +
                             std::to_string(c.clipEnabled) + " " + std::to_string(c.clipRect.x) + " " +
                             std::to_string(c.clipRect.width) + " " + std::to_string(c.stencilDepth) + " " +
                             std::to_string(c.firstIndex) + " " + std::to_string(c.indexCount));
    }
    return s;
}

// Copies the lists, so that a test can hold the state from before a frame against the state after
// it. A snapshot carries no sorting order, so a canvas that changes its order shows up only
// through its place in this vector.
std::vector<Snapshot> TakeAll() {
    std::vector<Snapshot> all;
    for (const DrawList* list : UI::DrawLists()) all.push_back(Take(*list));
    return all;
}

class CanvasRebuildTest : public test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        texture = Texture::Create(8, 8);
        sprite = Sprite::Create(texture, {0, 0, 8, 8});
        // Same size and same rectangle as the first sprite but a texture of its own, so swapping
        // the two leaves the geometry alone and shows in the commands.
        other = Sprite::Create(Texture::Create(8, 8), {0, 0, 8, 8});
        window = &Make("Window", {400, 400});
        group = window->GetGameObject().AddComponent<CanvasGroup>();
        for (int i = 0; i < 2; ++i) {
            // The x position is -100 for i = 0 and 100 for i = 1, so the icons span -150..-50 and
            // 50..150 and do not overlap.
            RectTransform& icon = Make("Icon", {100, 100}, {-100.0f + 200.0f * static_cast<float>(i), 0}, window);
            icons.push_back(icon.GetGameObject().AddComponent<Image>());
            icons.back()->SetSprite(sprite);
        }
        RectTransform& popup = Make("Popup", {200, 100}, {0, 300});
        nested = popup.GetGameObject().AddComponent<Canvas>();
        nested->SetOverrideSorting(true);
        // The popup has no graphic of its own; this image gives the nested canvas something to
        // draw.
        Make("Panel", {200, 100}, {0, 0}, &popup).GetGameObject().AddComponent<Image>();
        // A world-space canvas under a plain object: moving the object marks nothing.
        holder = GameObject::Create("Holder");
        GameObject* board = GameObject::Create("Board", &holder->GetTransform(), RectTransform::StaticType());
        board->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        RectOf(board).SetSizeDelta({100, 100});
        GameObject* sign = GameObject::Create("Sign", &board->GetTransform(), RectTransform::StaticType());
        RectOf(sign).SetSizeDelta({50, 50});
        // The board draws nothing itself, so a move of the holder can be seen only in the vertices
        // of this image.
        sign->AddComponent<Image>();
        // Builds the lists once, so that the tests start from a settled state. Without it the
        // "nothing" case would count this first build as its own.
        Frame();
    }

    // The lists as a full rebuild of this frame makes them (no fade is running when called).
    std::vector<Snapshot> Rebuilt() {
        // Without this mark the update would find nothing changed and hand back the lists it
        // already has.
        internal::MarkUIChanged();
        UI::UpdateCanvases();
        return TakeAll();
    }

    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite, other;
    RectTransform* window = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<Image*> icons;
    Canvas* nested = nullptr;
    GameObject* holder = nullptr;
};

TEST_F(CanvasRebuildTest, AnUnchangedFrameKeepsTheListsAndEachChangeRebuildsThem) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The cases run in order on one scene and build on each other. Switching the group off shows
    // only because its alpha was set to 0.5 before, and the icon has to be hidden before it can be
    // shown again.
    const Change changes[] = {
        {"nothing", nullptr},
        {"an image's colour", [&] { icons[0]->SetColor({1, 0, 0, 1}); }},
        {"an image's sprite", [&] { icons[1]->SetSprite(other); }},
        {"a group's alpha", [&] { group->SetAlpha(0.5f); }},
        {"a group switched off", [&] { group->SetEnabled(false); }},
        {"a group switched on", [&] { group->SetEnabled(true); }},
        {"an element moved", [&] { window->SetAnchoredPosition({30, 40}); }},
        {"an element hidden", [&] { icons[0]->GetGameObject().SetActive(false); }},
        {"an element shown", [&] { icons[0]->GetGameObject().SetActive(true); }},
        {"a nested canvas's order", [&] { nested->SetSortingOrder(5); }},
        {"the screen's size", [&] { UI::SetScreenSize({800, 1600}); }},
        {"a world-space canvas moved by a plain parent", [&] { holder->GetTransform().SetLocalPosition({10, 0, 0}); }},
    };
    for (const Change& change : changes) {
        const std::vector<Snapshot> before = TakeAll();
        const std::uint64_t builds = UI::DrawListBuilds();
        // The "nothing" case holds an empty function, which tests false; the same test below picks
        // the expectations for it.
        if (change.apply) change.apply();
        Frame();
        const std::vector<Snapshot> shown = TakeAll();
        if (change.apply) {
            EXPECT_GT(UI::DrawListBuilds(), builds) << change.what;
            // Proves that the snapshot can see this change. If it could not, a stale list would
            // also pass the comparison with a full rebuild.
            EXPECT_NE(shown, before) << change.what;
        } else {
            EXPECT_EQ(UI::DrawListBuilds(), builds) << "an unchanged frame builds nothing";
        }
        EXPECT_EQ(shown, Rebuilt()) << change.what << ": the frame's lists are those of a full rebuild";

        // The frame after is unchanged: it builds nothing and shows the same.
        const std::uint64_t settled = UI::DrawListBuilds();
        // The counter was read after Rebuilt(), which itself builds, so only this frame's work is
        // measured here.
        Frame();
        EXPECT_EQ(UI::DrawListBuilds(), settled) << "after " << change.what;
        EXPECT_EQ(TakeAll(), shown) << "after " << change.what;
    }
}

TEST_F(CanvasRebuildTest, ARunningFadeRebuildsEveryFrameUntilItEnds) {
    icons[0]->CrossFadeAlpha(0.0f, 0.1f, false);
    std::vector<int> alphas;
    // The fade should stop the loop early. The bound of 12 ends a fade that never settles, and the
    // size check below then fails.
    for (int frame = 0; frame < 12; ++frame) {
        const std::uint64_t builds = UI::DrawListBuilds();
        Frame();
        if (UI::DrawListBuilds() == builds) break;
        // The window has no graphic, so the first vertex of the main canvas belongs to the fading
        // icon.
        alphas.push_back(canvas->GetDrawList().vertices[0].color.a);
    }
    // 0.1 s at 60 frames a second: six steps down to nothing, then the lists stand still.
    ASSERT_GE(alphas.size(), 6u);
    // Allows two frames beyond the six for rounding of the time steps. The lower bound also
    // guarantees that back() below has an element to return.
    ASSERT_LE(alphas.size(), 8u);
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LE(alphas[i], alphas[i - 1]) << i;
    EXPECT_EQ(alphas.back(), 0);
    // The fade is over by now, which Rebuilt() requires.
    EXPECT_EQ(TakeAll(), Rebuilt());
}

}  // namespace
}  // namespace engine::ui
