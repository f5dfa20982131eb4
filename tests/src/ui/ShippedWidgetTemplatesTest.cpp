// The shipped data the common widgets stand on: every background theme colours the dim with its
// own top, middle and bottom colours, and the widget templates windows make under their
// placeholders load without an error line with every field wired to its own object.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "src/app/GameHelper.h"
#include "src/core/GameShaders.h"
#include "src/data/GroupThemeTable.h"
#include "src/data/ThemeManager.h"
#include "src/ui/BackgroundExtWnd.h"
#include "src/ui/SmallWidgets.h"
#include "src/ui/UIGradient.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UiStrings.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

// Holds the shipped themes and widget templates against the components that use them. The fixture
// prepares loading, shaders and layout before each test. The theme test makes each background
// theme current in turn, has the dim recoloured and reads the colours back from its material. The
// widget tests instantiate templates under a slot, then compare the objects their fields point at
// with expected names, or check the state they start in and how they behave after some frames.
class ShippedDataTest : public ::testing::Test {
protected:
    ShippedDataTest() {
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
        engine::Scene3D::Install(world.Engine());
        core::GameShaders::Register();
        engine::ui::UI::Install(world.Engine());  // layout and text measuring
    }
    // Runs even when an assertion left the test early, and before `world` is destroyed, so the
    // index chosen by the theme loop doesn't carry over into the next test.
    ~ShippedDataTest() override { app::GameHelper::SetCurrentTheme(-1); }
    core::testing::TestWorld world;
};

TEST_F(ShippedDataTest, EveryBackgroundThemeColoursTheDimWithItsOwnThreeColours) {
    auto startUp = engine::Resources::Load<engine::Template>("Prefabs/App/StartUpObject");
    ASSERT_NE(startUp, nullptr);
    startUp->Instantiate(nullptr, false);
    ASSERT_NE(UIRoot::Existing(), nullptr);
    const data::ThemeManager* themes = data::ThemeManager::Instance();
    ASSERT_NE(themes, nullptr);
    // With an empty list the theme loop would pass without checking anything.
    ASSERT_FALSE(themes->BackList.empty());
    // Every song group's theme has a background.
    ASSERT_GT(data::GroupThemeTable::Instance().GetAllCount(), 0);
    for (const auto& group : data::GroupThemeTable::Instance().GetAllItem()) {
        // EXPECT carries on after a failure, so one run names every group whose theme has no
        // background.
        EXPECT_NE(themes->GetBackTheme(group->ThemeId), nullptr) << "group " << group->GroupId;
    }

    engine::GameObject* dim = BackgroundExtWnd::ExtBackground();
    ASSERT_NE(dim, nullptr);
    auto* picture = dim->GetComponent<engine::ui::RawImage>();
    ASSERT_NE(picture, nullptr);
    std::shared_ptr<engine::Material> material = picture->GetMaterial();
    ASSERT_NE(material, nullptr);
    // Only read, as the source of the default colours. It has to be a different object from the
    // dim's material, or the writes in the loop would change the very values they are compared
    // with.
    const auto shipped = engine::Resources::Load<engine::Material>(std::string(str::kBackgroundExtMaterial));
    ASSERT_NE(shipped, nullptr);
    // In the order of the gradient's keys: property k is compared with key k, from top to bottom.
    const char* properties[] = {UIGradient2::kTopColor, UIGradient2::kMiddleColor, UIGradient2::kBottomColor};

    for (std::size_t index = 0; index < themes->BackList.size(); ++index) {
        const auto& keys = themes->BackList[index].gradient.ColorKeys();
        // The loop below reads keys 0 to 2, so a shorter gradient has to stop the test here.
        ASSERT_GE(keys.size(), 3u) << "theme " << index << ": top, middle and bottom";
        // Start from the material's own colours, so a theme that is not applied shows.
        for (const char* p : properties) material->SetColor(p, shipped->GetColor(p));
        // The position in BackList serves as the theme's number. It must be set before
        // FadeVisiable, which colours the dim from the current theme.
        app::GameHelper::SetCurrentTheme(static_cast<int>(index));
        BackgroundExtWnd::FadeVisiable(0.2f, 0.0f);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(material->GetColor(properties[k]), keys[k].color) << "theme " << index << " " << properties[k];
            // A theme colour equal to the material's default would hide a theme that was never
            // applied, so each of the three must differ from the default at its own place.
            EXPECT_NE(material->GetColor(properties[k]), shipped->GetColor(properties[k]))
                << "theme " << index << " " << properties[k] << " kept the material's default";
        }
    }
}

// The object a field points at, as the name of an object of the instance (empty when it points
// outside the instance or nowhere).
std::string NameInside(const engine::GameObject* object, const engine::GameObject& root) {
    // Climbs from the object through its parents. Meeting `root` proves that the object is inside
    // the instance, and the name returned is that of the starting object, not of the ancestor
    // reached. The root itself counts as inside. A null object skips the loop and gives the empty
    // name.
    for (const engine::GameObject* o = object; o != nullptr;) {
        if (o == &root) return object->Name();
        const engine::Transform* parent = o->GetTransform().Parent();
        o = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return {};
}
// For a reference to a component, gives the object the component sits on. An unset reference
// becomes null, which NameInside turns into an empty name, so a missing wire shows up as a failed
// comparison and not as a crash.
template <typename C>
const engine::GameObject* ObjectOf(const engine::Ref<C>& ref) {
    return ref ? &ref->GetGameObject() : nullptr;
}
// References to objects take this overload, which overload resolution prefers to the template, and
// need no step through a component.
const engine::GameObject* ObjectOf(const engine::Ref<engine::GameObject>& ref) { return ref.Get(); }

using Wiring = std::vector<std::pair<std::string, const engine::GameObject*>>;

TEST_F(ShippedDataTest, WidgetTemplatesLoadWithEveryFieldOnItsOwnObject) {
    // `fields` and `expected` are matched by position, so a field added to one list needs its
    // object's name at the same place in the other. An empty Wiring means that the component
    // wasn't found on the instance's top object.
    struct Case {
        std::string_view path;
        // Field name, and the object the template should wire it to.
        std::function<Wiring(engine::GameObject&)> fields;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {str::kPrefabChestItem,
         [](engine::GameObject& go) {
             auto* c = go.GetComponent<ChestItem>();
             if (c == nullptr) return Wiring{};
             // The last two fields, chestIcon and chestAnimator, are expected on the same object,
             // which is why "Chest" stands twice in the list of names.
             return Wiring{{"itemImage", ObjectOf(c->itemImage)},     {"numText", ObjectOf(c->numText)},
                           {"starEffect", ObjectOf(c->starEffect)},   {"dayText", ObjectOf(c->dayText)},
                           {"itemBg", ObjectOf(c->itemBg)},           {"receivedFlag", ObjectOf(c->receivedFlag)},
                           {"chestIcon", ObjectOf(c->chestIcon)},     {"chestAnimator", ObjectOf(c->chestAnimator)}};
         },
         {"Item", "Num", "StarEffect", "Day", "ItemBg", "Received", "Chest", "Chest"}},
        {str::kPrefabClickAnimBtn,
         [](engine::GameObject& go) {
             auto* c = go.GetComponent<ClickAnimBtn>();
             if (c == nullptr) return Wiring{};
             return Wiring{{"Circle", ObjectOf(c->Circle)}, {"Touch", ObjectOf(c->Touch)}};
         },
         {"Circle", "Touch"}},
        {str::kPrefabComMarquee,
         [](engine::GameObject& go) {
             auto* c = go.GetComponent<ComMarquee>();
             if (c == nullptr) return Wiring{};
             return Wiring{{"graphic", ObjectOf(c->graphic)}};
         },
         {"Text"}},
        {str::kPrefabComToggle,
         [](engine::GameObject& go) {
             auto* c = go.GetComponent<ComToggle>();
             if (c == nullptr) return Wiring{};
             return Wiring{{"activeObj", ObjectOf(c->activeObj)}, {"disableObj", ObjectOf(c->disableObj)}};
         },
         {"On", "Off"}},
    };
    // A placeholder as a window holds one: a cell of the reference layout.
    engine::GameObject* slot = engine::GameObject::Create("slot");
    slot->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({320, 320});
    engine::LogCapture log;
    for (const Case& c : cases) {
        auto prefab = engine::Resources::Load<engine::Template>(std::string(c.path));
        ASSERT_NE(prefab, nullptr) << c.path;
        // The instances stay under the slot, so all four widgets are alive together when the world
        // is stepped after the loop.
        engine::GameObject* made = prefab->Instantiate(&slot->GetTransform(), false);
        ASSERT_NE(made, nullptr) << c.path;
        const Wiring wiring = c.fields(*made);
        // Catches the empty Wiring of a missing component, and guards the loop below, which uses
        // one index for both lists.
        ASSERT_EQ(wiring.size(), c.expected.size()) << c.path << ": the widget component is missing";
        for (std::size_t i = 0; i < wiring.size(); ++i) {
            // A field wired to an object outside the instance gives an empty name and fails here,
            // even if that object's name is the right one.
            EXPECT_EQ(NameInside(wiring[i].second, *made), c.expected[i]) << c.path << " " << wiring[i].first;
        }
    }
    // Errors logged while the widgets run their first frames count too, not only those from
    // loading.
    world.Step(2);
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(ShippedDataTest, WidgetTemplatesStartInTheStateTheirComponentsAssume) {
    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* slot = engine::GameObject::Create("slot");
    slot->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({320, 128});
    slot->GetTransform().SetParent(&canvas->GetTransform(), false);
    // Gives null when the template can't be loaded, so each caller asserts the result before using
    // it.
    const auto make = [slot](std::string_view path) {
        auto prefab = engine::Resources::Load<engine::Template>(std::string(path));
        return prefab ? prefab->Instantiate(&slot->GetTransform(), false) : nullptr;
    };
    // The toggle's objects show its starting state (off) until it is first written.
    engine::GameObject* toggle = make(str::kPrefabComToggle);
    ASSERT_NE(toggle, nullptr);
    auto* two = toggle->GetComponent<ComToggle>();
    ASSERT_NE(two, nullptr);
    // Read before any step or SetIsAtive call, so this is the state as the template brings it. The
    // component's flag and its two objects must already agree.
    EXPECT_FALSE(two->IsAtive());
    EXPECT_FALSE(two->activeObj->ActiveSelf());
    EXPECT_TRUE(two->disableObj->ActiveSelf());
    // A closed chest takes taps on its whole cell; the amount and the stars wait for the reward.
    engine::GameObject* chest = make(str::kPrefabChestItem);
    ASSERT_NE(chest, nullptr);
    auto* item = chest->GetComponent<ChestItem>();
    ASSERT_NE(item, nullptr);
    auto* cell = chest->GetComponent<engine::ui::Image>();
    ASSERT_NE(cell, nullptr);
    // The image sits on the chest's top object, so the tap area is the whole cell and not just the
    // picture in it.
    EXPECT_TRUE(cell->RaycastTarget());
    item->InitChest();
    EXPECT_TRUE(item->isLocked);
    EXPECT_FALSE(item->numText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(item->starEffect->ActiveSelf());
    // The marquee's text takes its preferred width: a long text overflows the box and scrolls,
    // a short one does not.
    for (const auto& [text, scrolls] : {std::pair{"A song title far too long for its small box", true},
                                        std::pair{"Hi", false}}) {
        // A new marquee for each text, so the short text can't inherit the scrolling state of the
        // long one.
        engine::GameObject* box = make(str::kPrefabComMarquee);
        ASSERT_NE(box, nullptr);
        auto* marquee = box->GetComponent<ComMarquee>();
        ASSERT_NE(marquee, nullptr);
        // The cast relies on the template having a Text in `graphic`. The text is set before the
        // first step, so the first overflow check already measures it.
        static_cast<engine::ui::Text*>(marquee->graphic.Get())->SetText(text);
        // The marquee decides whether to scroll while frames run, not when the text is set, so the
        // flag is read only after some steps.
        world.Step(3);
        EXPECT_EQ(marquee->isScrolling, scrolls) << text;
    }
}

}  // namespace
}  // namespace ui
