// The element base: template cache and retries, creation and take-over placement, data cycle,
// size tolerance, show/hide/close/fade without an object, lookups and the grey look.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/UIElementBase.h"
#include "src/ui/UIRoot.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

// Exercises the element base through small elements whose hooks count their calls. Create builds
// an element from a template file and Take wraps an existing object; both run Initialize once, and
// SetData, SetSize, Show, Hide, Fade and Close then act on the result. The template cache is
// shared by the whole class, not held per element, so a test that depends on what the file
// contains clears it first. Log captures confirm the paths that warn instead of failing.
class Item : public UIElementBase {
public:
    std::string_view PrefabName() const override { return "Prefabs/UI/Test/Item"; }
    // Copies initOk into mInitialized, which decides whether SetData tries again: while it is
    // false every SetData calls this once more, and once it is true the count stops.
    bool Initialize() override {
        ++initialized;
        mInitialized = initOk;
        return initOk;
    }
    bool OnUpdate() override {
        ++updates;
        return true;
    }
    bool OnClose() override {
        ++closes;
        return true;
    }
    bool initOk = true;
    int initialized = 0, updates = 0, closes = 0;
};

// Clears the flag in its constructor, before Create gets to call Initialize, so the first attempt
// already fails.
class FailingItem : public Item {
public:
    FailingItem() { initOk = false; }
};

class LayoutItem : public Item {
public:
    // The base version is still called, but its answer is dropped in favour of true.
    bool IsLayoutElement() override {
        UIElementBase::IsLayoutElement();
        return true;  // gets a layout element added on the first size
    }
};

class UIElementBaseTest : public ::testing::Test {
protected:
    UIElementBaseTest() { Write("Item"); }
    // The path is fixed and just the root's name varies, so the name of a created object tells
    // which version of the file it came from. The 40 x 40 size and the Label child are relied on
    // by the size and lookup tests.
    void Write(const std::string& name) const {
        world.WriteResource("Prefabs/UI/Test/Item.json",
                            R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}},
                "children": [{"name": "Label", "transform": {"type": "RectTransform"}}]})");
    }
    static engine::ui::RectTransform& RectOf(engine::GameObject* go) {
        return dynamic_cast<engine::ui::RectTransform&>(go->GetTransform());
    }
    core::testing::TestWorld world;
};

TEST_F(UIElementBaseTest, TemplatesLoadOncePerClassAndAFailedLoadIsRetried) {
    // An earlier test may have left this template cached, and then the missing file below would go
    // unnoticed.
    UIElementBase::DestroyAllPrefabInstance();
    world.RemoveResource("Prefabs/UI/Test/Item.json");
    engine::LogCapture log;
    // A failed load returns null and logs the path. The failure is not cached, so the next Create
    // succeeds once the file is back.
    EXPECT_EQ(UIElementBase::Create<Item>(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "Prefabs/UI/Test/Item"));

    Write("First");
    auto first = UIElementBase::Create<Item>(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SelfObject()->Name(), "First");  // the template's name, no copy suffix
    EXPECT_EQ(first->initialized, 1);
    Write("Second");  // the cached template is used, not the file
    auto second = UIElementBase::Create<Item>(nullptr, "Named");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->SelfObject()->Name(), "Named");
    // No parent: the main drawing layer (the root itself when it has no layers).
    EXPECT_EQ(second->SelfObject()->GetTransform().Parent(), &UIRoot::Instance()->GetTransform());
    // Emptying the cache makes the next Create read the file again, which by now says Second.
    UIElementBase::DestroyAllPrefabInstance();
    EXPECT_EQ(UIElementBase::Create<Item>(nullptr)->SelfObject()->Name(), "Second");
}

TEST_F(UIElementBaseTest, TakingOverKeepsOrMovesTheObject) {
    engine::GameObject* host = engine::GameObject::Create("Host");
    engine::GameObject* middle = engine::GameObject::Create("Middle", &host->GetTransform());
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    struct Case {
        const char* what;
        engine::GameObject* object;
        engine::GameObject* parent;
        engine::Transform* expectedParent;
    };
    // Deep is a grandchild of Host, by way of Middle. Taking it with Host as the parent must leave
    // it under Middle, not lift it to be a direct child.
    engine::GameObject* deep = engine::GameObject::Create("Deep", &middle->GetTransform());
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    engine::GameObject* moved = engine::GameObject::Create("Moved", &elsewhere->GetTransform());
    engine::GameObject* parented = engine::GameObject::Create("Parented", &elsewhere->GetTransform());
    const Case cases[] = {
        {"below the parent at any depth stays", deep, host, &middle->GetTransform()},
        {"no parent, none of its own: the main layer", loose, nullptr, &UIRoot::Instance()->GetTransform()},
        {"elsewhere moves under the parent", moved, host, &host->GetTransform()},
        {"no parent given keeps its own", parented, nullptr, &elsewhere->GetTransform()},
    };
    for (const Case& c : cases) {
        moved->GetTransform().SetPosition({5, 6, 7});
        auto item = UIElementBase::Take<Item>(c.object, c.parent, "Taken");
        EXPECT_EQ(c.object->GetTransform().Parent(), c.expectedParent) << c.what;
        EXPECT_EQ(c.object->Name(), "Taken") << c.what;
        EXPECT_EQ(item->initialized, 1) << c.what;
    }
    EXPECT_EQ(moved->GetTransform().Position(), engine::Vector3(5, 6, 7));  // world position kept

    engine::LogCapture log;
    // Taking over null still returns an element, one without an object. The calls below must cope
    // with that: Fade never runs its callback, Control finds nothing, and Close runs its hook but
    // writes no closed line.
    auto empty = UIElementBase::Take<Item>(nullptr, host);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Prefabs/UI/Test/Item"));
    bool faded = false;
    empty->Fade([&] { faded = true; });
    empty->Hide();
    empty->Show();  // warns, runs no hook
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "no object to show"));
    empty->Close();
    EXPECT_EQ(empty->closes, 1);
    EXPECT_FALSE(log.Contains(engine::LogChannel::Plain, "closed"));
    EXPECT_EQ(empty->Control("x"), nullptr);
    // Longer than the 61 frames within which a real fade finishes in the lookup test, so a
    // callback that was going to run would have run by now.
    world.Step(80);
    EXPECT_FALSE(faded);
}

TEST_F(UIElementBaseTest, DataInitialisesOnceAndAlwaysRefreshes) {
    auto item = UIElementBase::Create<FailingItem>(nullptr);
    engine::LogCapture log;
    item->SetData(std::any(3));
    item->SetData(std::any(3));  // equal: kept, refreshed, initialisation tried again
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "failed to initialise"));
    EXPECT_EQ(item->updates, 2);
    // One attempt from Create and one from each of the two SetData calls. OnUpdate ran both times
    // as well, despite the failed initialisation and the equal value.
    EXPECT_EQ(item->initialized, 3);
    item->initOk = true;
    item->SetData(std::string("x"));
    item->SetData(std::string("y"));
    // The "x" call makes the fourth attempt, which succeeds, so "y" refreshes the data without a
    // fifth.
    EXPECT_EQ(item->initialized, 4);  // initialised now: not again
    EXPECT_EQ(std::any_cast<std::string>(item->Data()), "y");
}

TEST_F(UIElementBaseTest, SizeIgnoresChangesBelowTheTolerance) {
    struct Case {
        engine::Vector2 size;
        engine::Vector2 rect;  // the rectangle's size afterwards
    };
    auto item = UIElementBase::Create<LayoutItem>(nullptr);
    engine::ui::RectTransform& rect = RectOf(item->SelfObject());
    // The new size is compared with the stored one, not with the rectangle. Asking for (0, 0)
    // first therefore counts as no change, and the template's 40 x 40 stays.
    const Case cases[] = {
        {{0, 0}, {40, 40}},                // a fresh element's stored size is (0, 0)
        {{100, 50}, {100, 50}},
        {{100.000001f, 50}, {100, 50}},    // under 0.00001 away
        {{100, 60}, {100, 60}},
    };
    for (const Case& c : cases) {
        item->SetSize(c.size);
        EXPECT_EQ(rect.SizeDelta(), c.rect) << c.size.x << "," << c.size.y;
    }
    // The template has no layout element; sizing added it because IsLayoutElement returned true.
    // Its preferred height follows the last size set, 100 x 60.
    auto* layout = item->SelfObject()->GetComponent<engine::ui::LayoutElement>();
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 60.0f);
}

TEST_F(UIElementBaseTest, LookupsShowHideFadeAndClose) {
    auto item = UIElementBase::Create<Item>(nullptr);
    // Names are matched without regard to case.
    EXPECT_EQ(item->Control("LABEL")->Name(), "Label");
    EXPECT_EQ(item->Control("item"), item->SelfObject());  // the object itself matches first
    item->Control("Label")->SetActive(false);
    // Passing false leaves inactive objects out of the search, so the label just switched off is
    // not found.
    EXPECT_EQ(item->Control("label", false), nullptr);
    EXPECT_EQ(UIElementBase::Control("label", nullptr), nullptr);

    item->Hide();
    EXPECT_TRUE(item->NeedShow());
    item->Show();
    EXPECT_FALSE(item->NeedShow());
    bool faded = false;
    item->Fade([&] { faded = true; });
    world.Step(61);
    EXPECT_TRUE(faded);
    EXPECT_FALSE(item->NeedShow());  // a fade leaves it active
    EXPECT_FLOAT_EQ(item->SelfObject()->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.0f);
    // Show also has to put the alpha back to 1, since the fade left the object active but fully
    // transparent.
    item->Show();
    EXPECT_FLOAT_EQ(item->SelfObject()->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1.0f);

    engine::LogCapture log;
    item->Close();
    EXPECT_EQ(item->closes, 1);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Plain, "closed"));
    EXPECT_NE(item->SelfObject(), nullptr);  // gone at the end of the frame
    world.Step();
    // The element notices that its object was destroyed: SelfObject turns null after the step
    // instead of keeping a stale pointer.
    EXPECT_EQ(item->SelfObject(), nullptr);
}

TEST_F(UIElementBaseTest, GreyLookKeepsGreenAndBlue) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", &root->GetTransform());
    // The image sits on an inactive child, so the test also proves that SetGray reaches hidden
    // objects.
    hidden->SetActive(false);
    auto* image = hidden->AddComponent<engine::ui::Image>();
    auto* text = root->AddComponent<engine::ui::Text>();
    image->SetColor({0.5f, 0.25f, 0.75f, 0.3f});
    text->SetColor({0.5f, 0.6f, 0.7f, 0.2f});
    struct Case {
        bool grey;
        float red;
    };
    // Grey sets red to 0 and normal sets it to 1; the starting 0.5 is not restored. Alpha becomes
    // 1 both ways, whatever it was: 0.3 on the image and 0.2 on the text.
    for (const Case& c : {Case{true, 0.0f}, Case{false, 1.0f}}) {
        UIElementBase::SetGray(root, c.grey);
        EXPECT_EQ(image->GetColor(), engine::Color(c.red, 0.25f, 0.75f, 1.0f)) << c.grey;
        EXPECT_EQ(text->GetColor(), engine::Color(c.red, 0.6f, 0.7f, 1.0f)) << c.grey;
    }
    // A null root must be accepted; the test passes here by getting through the call.
    UIElementBase::SetGray(nullptr, true);
}

}  // namespace
}  // namespace ui
