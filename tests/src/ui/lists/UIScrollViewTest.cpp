// The item container: reusing the content's children by name, keyed mode, removal, rolling, and
// a template without its parts.

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UI.h"
#include "src/core/InvalidOperation.h"
#include "src/ui/UIElementBase.h"
#include "src/ui/lists/UIScrollView.h"
#include "tests/src/core/TestWorld.h"

namespace ui::lists {
namespace {

// The item the views hold. Its class name is what AddItems looks for among the content's children,
// and its two constructors let a test tell a default-built item from one built with arguments.
class ScrollStar : public UIElementBase {
public:
    ScrollStar() = default;
    explicit ScrollStar(int madeWith) : madeWith(madeWith) {}
    std::string_view PrefabName() const override { return "Prefabs/UI/Test/ScrollStar"; }
    // any_cast throws std::bad_any_cast unless the data holds exactly an int, so these tests pass
    // only int values.
    int Value() const { return std::any_cast<int>(Data()); }
    int madeWith = 0;
};

using View = UIScrollView<ScrollStar>;
using engine::GameObject;

// Each test gets its own world, with the item's template and the shipped container written into
// its resources, and a canvas to hang views on.
class UIScrollViewTest : public ::testing::Test {
protected:
    UIScrollViewTest() {
        // Prefab instances are held statically and would outlast a test. They are dropped here and
        // again in the destructor, so a container written by one test can't show up in the next.
        UIElementBase::DestroyAllPrefabInstance();
        world.WriteResource("Prefabs/UI/Test/ScrollStar.json",
                            R"({"name": "ScrollStar", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}})");
        // The container is read from the game's own resources, so a change to the shipped prefab
        // is tested here as well.
        std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/resources/Prefabs/UI/Common/UIScrollView.json");
        std::stringstream text;
        text << shipped.rdbuf();
        WriteContainer(text.str());
        engine::ui::UI::SetScreenSize({1080, 1920});
        canvas = GameObject::Create("Canvas", nullptr, engine::ui::RectTransform::StaticType());
        canvas->AddComponent<engine::ui::Canvas>();
    }
    // The body runs before the members are destroyed, so `world` still exists while the instances
    // go.
    ~UIScrollViewTest() override { UIElementBase::DestroyAllPrefabInstance(); }

    // Replaces the container template. A test that wants another one calls this before it builds
    // its first View.
    void WriteContainer(const std::string& json) const {
        world.WriteResource("Prefabs/UI/Common/UIScrollView.json", json);
    }
    // Entry i holds the int i, so an item's Value() tells which entry it was made from.
    static std::vector<std::any> Values(int n) {
        std::vector<std::any> out;
        for (int i = 0; i < n; ++i) out.emplace_back(i);
        return out;
    }
    // Puts an object straight under `parent` without telling the view, as if it had been there
    // before any item was added.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, &parent->GetTransform(), engine::ui::RectTransform::StaticType());
    }
    // The names come in the view's own order: the order of adding in list mode, sorted by name in
    // keyed mode.
    static std::vector<std::string> Names(const View& view) {
        std::vector<std::string> out;
        for (ScrollStar* item : view.Items()) out.push_back(item->SelfObject()->Name());
        return out;
    }

    core::testing::TestWorld world;
    GameObject* canvas = nullptr;
};

// The style picks the layout group on the content and leaves just one scroll axis on. The vertical
// view is built without naming a style, so it also pins the default.
TEST_F(UIScrollViewTest, ShippedTemplateGivesTheContentALayoutAndTheScrollItsAxis) {
    View vertical(canvas);
    ASSERT_NE(vertical.itemList(), nullptr);
    ASSERT_NE(vertical.scrollRect(), nullptr);
    EXPECT_NE(vertical.itemList()->GetComponent<engine::ui::VerticalLayoutGroup>(), nullptr);
    EXPECT_TRUE(vertical.scrollRect()->Vertical());
    EXPECT_FALSE(vertical.scrollRect()->Horizontal());

    View horizontal(canvas, UIScrollViewStyle::horizontal);
    EXPECT_NE(horizontal.itemList()->GetComponent<engine::ui::HorizontalLayoutGroup>(), nullptr);
    EXPECT_TRUE(horizontal.scrollRect()->Horizontal());
    EXPECT_FALSE(horizontal.scrollRect()->Vertical());

    // A content that already carries a grid decides the style; the take-over form reads it too.
    View grid(canvas, UIScrollViewStyle::grid);
    EXPECT_EQ(grid.Style(), UIScrollViewStyle::grid);
    // Built on the object of `grid` with no style given, so the answer has to come from what that
    // object carries.
    View again(grid.SelfObject(), canvas);
    EXPECT_EQ(again.Style(), UIScrollViewStyle::grid);
}

// Both modes take the bare class name and its "(Clone)" form, the latter in lower case too. Loose
// mode also takes a longer name that contains the class name in its exact case, while strict mode
// refuses extra text but ignores case, so "SCROLLSTAR" passes only there and "OldScrollStar_2"
// only in loose mode.
TEST_F(UIScrollViewTest, AddItemsReusesChildrenNamedAfterTheItemClass) {
    struct Case {
        const char* name;
        bool loose;   // AddItems(data)
        bool strict;  // AddItems(data, true)
    };
    const Case cases[] = {
        {"ScrollStar", true, true},
        {"ScrollStar(Clone)", true, true},
        {"scrollstar(clone)", true, true},
        {"SCROLLSTAR", false, true},
        {"OldScrollStar_2", true, false},
        {"Button", false, false},
    };
    for (const Case& c : cases) {
        for (bool strict : {false, true}) {
            // A new view for each combination, so the content holds nothing but the one named
            // child.
            View view(canvas);
            GameObject* existing = Child(view.itemList(), c.name);
            // The loose case leaves the second argument out, which also checks that loose matching
            // is the default.
            const std::vector<ScrollStar*> got = strict ? view.AddItems(Values(3), true) : view.AddItems(Values(3));
            // The result has a slot for every entry, with null where no item was made, so got[i]
            // belongs to value i. The checks below rely on all three slots.
            ASSERT_EQ(got.size(), 3u);
            const bool reused = strict ? c.strict : c.loose;
            SCOPED_TRACE(std::string(c.name) + (strict ? " strict" : " loose"));
            if (reused) {
                ASSERT_NE(got[0], nullptr);
                EXPECT_EQ(got[0]->SelfObject(), existing);
                EXPECT_EQ(got[0]->Value(), 0);
            } else {
                EXPECT_EQ(got[0], nullptr);  // left alone, its entry gets no item
            }
            // Entries past the children get new items from the item's template, in order.
            for (int i = 1; i < 3; ++i) {
                ASSERT_NE(got[static_cast<std::size_t>(i)], nullptr);
                EXPECT_EQ(got[static_cast<std::size_t>(i)]->Value(), i);
                EXPECT_EQ(got[static_cast<std::size_t>(i)]->SelfObject()->GetTransform().Parent(), &view.itemList()->GetTransform());
            }
            // A child that doesn't match still uses up entry 0, so three entries give two items.
            // The content has three children either way: the one that was there and two new ones.
            EXPECT_EQ(view.ItemCount(), reused ? 3 : 2);
            EXPECT_EQ(view.itemList()->GetTransform().ChildCount(), 3);
        }
    }
    // Without looking for existing objects every entry is new, whatever the children are named.
    View view(canvas);
    Child(view.itemList(), "ScrollStar");
    const auto fresh = view.AddItems(Values(2), false);
    EXPECT_EQ(view.itemList()->GetTransform().ChildCount(), 3);
    // The existing child keeps index 0 and new items go after it.
    EXPECT_EQ(fresh[0]->SelfObject()->GetTransform().GetSiblingIndex(), 1);
}

// In keyed mode an item is stored under its object's name, and removal goes by the name the object
// has at that moment.
TEST_F(UIScrollViewTest, KeyedModeStoresByObjectNameAndRefusesDuplicates) {
    View view(canvas);
    view.bUseKey = true;
    // Added before "a", so the order checked below can only come from sorting.
    ScrollStar* b = view.AddItem(std::any(2), "b");
    ScrollStar* a = view.AddItem(std::any(1), "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(view.ItemCount(), 2);
    EXPECT_EQ(Names(view), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.GetItem("b"), b);
    EXPECT_EQ(view.IndexOf(a), -1);  // keyed items have no index

    // A second item under a used name is refused; its object stays in the content.
    EXPECT_THROW(view.AddItem(std::any(3), "a"), core::InvalidOperation);
    EXPECT_EQ(view.ItemCount(), 2);
    EXPECT_EQ(view.GetItem("a"), a);
    // Two items but three children: the third is the object of the refused item, which the view
    // leaves in place.
    EXPECT_EQ(view.itemList()->GetTransform().ChildCount(), 3);

    // An item whose name no longer holds its entry is not removed, and nothing else is either.
    a->SetName("renamed");
    // The lookup uses the new name, finds no entry and returns false, instead of taking out the
    // entry still stored under "a".
    EXPECT_FALSE(view.Remove(a));
    EXPECT_EQ(view.ItemCount(), 2);
    // Destruction shows only after a step, so the object is checked after one.
    world.Step();
    EXPECT_TRUE(engine::IsAlive(a->SelfObject()));
    // The old name has to be back before the Remove(a) further down, or that call would find no
    // entry either.
    a->SetName("a");

    EXPECT_FALSE(view.Remove(std::string_view("missing")));
    EXPECT_FALSE(view.Remove(std::string_view()));
    // Does nothing in keyed mode, whereas list mode throws for an index that isn't there.
    view.RemoveAt(0);      // list mode only
    view.RemoveRange(0, 0, 0);
    EXPECT_EQ(view.ItemCount(), 2);
    // Taken before the removal: the Ref turns false once the object is destroyed, so the end of
    // the test needn't touch `b` again.
    engine::Ref<GameObject> bObject = b->SelfObject();
    EXPECT_TRUE(view.Remove(std::string_view("b")));
    EXPECT_TRUE(view.Remove(a));
    EXPECT_EQ(view.ItemCount(), 0);
    world.Step();
    EXPECT_FALSE(bObject);
}

// The run starts at pos + offset: 1, 2, 2 starts at 3 and removes i3 and i4. A count of 0 means
// the rest, one that is too large stops at the end, and a position outside the list or a negative
// count removes nothing.
TEST_F(UIScrollViewTest, RemoveRangeRemovesARunClampedToTheList) {
    struct Case {
        int pos, offset, count;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {2, 0, 0, {"i0", "i1"}},                      // 0: the rest of the list
        {1, 1, 10, {"i0", "i1"}},                     // clamped to the end
        {1, 2, 2, {"i0", "i1", "i2", "i5"}},
        {-1, 0, 2, {"i0", "i1", "i2", "i3", "i4", "i5"}},
        {6, 0, 1, {"i0", "i1", "i2", "i3", "i4", "i5"}},
        {0, 0, -3, {"i0", "i1", "i2", "i3", "i4", "i5"}},
    };
    for (const Case& c : cases) {
        View view(canvas);
        for (int i = 0; i < 6; ++i) view.AddItem(std::any(i), "i" + std::to_string(i));
        view.RemoveRange(c.pos, c.offset, c.count);
        EXPECT_EQ(Names(view), c.left) << c.pos << "+" << c.offset << " x" << c.count;
    }

    View view(canvas);
    std::vector<ScrollStar*> items;
    // Refs to the objects, so their destruction can be checked without using the item pointers
    // after removal.
    std::vector<engine::Ref<GameObject>> objects;
    for (int i = 0; i < 5; ++i) {
        items.push_back(view.AddItem(std::any(i), "i" + std::to_string(i)));
        objects.emplace_back(items.back()->SelfObject());
    }
    view.RemoveRange(items[3]);  // the start item and all after it
    EXPECT_EQ(Names(view), (std::vector<std::string>{"i0", "i1", "i2"}));
    // An offset of 1 from i0 starts at i1, so the start item itself stays.
    view.RemoveRange(items[0], 1, 1);
    EXPECT_EQ(Names(view), (std::vector<std::string>{"i0", "i2"}));
    // By name: removal ignores letter case, lookup does not.
    EXPECT_EQ(view.GetItem("I2"), nullptr);
    EXPECT_TRUE(view.Remove(std::string_view("I2")));
    // Only i0 is left by now, so this empties the list, and the next RemoveAt(0) is out of range.
    view.RemoveAt(0);
    EXPECT_EQ(view.ItemCount(), 0);
    EXPECT_THROW(view.RemoveAt(0), std::out_of_range);
    world.Step();
    // The five objects went by range, by name and by index, and each of these ways must destroy
    // them.
    for (const auto& object : objects) EXPECT_FALSE(object);

    // Clear takes every child of the content, items or not.
    View other(canvas);
    other.AddItems(Values(3));
    // Never added to the view, so Clear can find it only by walking the content's children.
    engine::Ref<GameObject> stranger = Child(other.itemList(), "Stranger");
    other.Clear();
    EXPECT_EQ(other.ItemCount(), 0);
    // The children leave the content at once, while their destruction is checked only after the
    // next step.
    EXPECT_EQ(other.itemList()->GetTransform().ChildCount(), 0);
    world.Step();
    EXPECT_FALSE(stranger);
}

// An element size applies to items already in the view and to those added later, until it is set
// back to zero.
TEST_F(UIScrollViewTest, ElementSizeAndConstructorArguments) {
    View view(canvas);
    ScrollStar* before = view.AddItem(std::any(0));
    view.SetElementSize({100.0f, 30.0f});
    EXPECT_EQ(before->Size(), engine::Vector2(100.0f, 30.0f));
    EXPECT_EQ(view.AddItem(std::any(1))->Size(), engine::Vector2(100.0f, 30.0f));
    // Built through a constructor of the item: no element size.
    ScrollStar* made = view.AddItem(std::any(2), std::in_place, 7);
    EXPECT_EQ(made->madeWith, 7);
    EXPECT_EQ(made->Value(), 2);
    // Size() reads (0, 0) for an item that was given no element size.
    EXPECT_EQ(made->Size(), engine::Vector2(0.0f, 0.0f));
    const auto many = view.AddItems(Values(2), std::in_place, 9);
    EXPECT_EQ(many[1]->madeWith, 9);
    // Three items were added singly at 0 to 2, so these two are at 3 and 4.
    EXPECT_EQ(view.IndexOf(many[1]), 4);
    // Back to (0, 0): later items keep their own size.
    view.SetElementSize({0.0f, 0.0f});
    EXPECT_EQ(view.AddItem(std::any(3))->Size(), engine::Vector2(0.0f, 0.0f));
}

// Uses a horizontal view because Roll drives the vertical position even there.
TEST_F(UIScrollViewTest, RollMovesTheVerticalPositionWhateverTheStyle) {
    View view(canvas, UIScrollViewStyle::horizontal);
    auto& rect = static_cast<engine::ui::RectTransform&>(view.SelfObject()->GetTransform());
    rect.SetSizeDelta({600.0f, 800.0f});
    // The horizontal style leaves vertical scrolling off, so it is turned on by hand.
    view.scrollRect()->SetVertical(true);
    // Content taller than the viewport, so the vertical position can move.
    static_cast<engine::ui::RectTransform&>(view.itemList()->GetTransform()).SetSizeDelta({0.0f, 3000.0f});
    view.BeginUpdate();
    world.Step();
    // The roll goes to 0, so it must start well away from there, or the final check would prove
    // nothing.
    ASSERT_GT(view.scrollRect()->VerticalNormalizedPosition(), 0.5f);
    int done = 0;
    view.Roll(0.0f, 0.25f, [&] { ++done; });
    // The roll of 0.25 must still be running after 5 steps and be over after 25, with its callback
    // called exactly once.
    world.Step(5);
    EXPECT_EQ(done, 0);
    world.Step(20);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(view.scrollRect()->VerticalNormalizedPosition(), 0.0f, 1e-3f);
}

// With neither content nor scroll rect, adding returns null, the layout calls do nothing and Roll
// finishes at once.
TEST_F(UIScrollViewTest, ATemplateWithoutItsPartsStoresNothingAndRollsAtOnce) {
    // Only a bare root, written before the view below is built from it.
    WriteContainer(R"({"name": "Bare", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [300, 300]}}})");
    View view(canvas);
    EXPECT_EQ(view.itemList(), nullptr);
    EXPECT_EQ(view.scrollRect(), nullptr);
    EXPECT_EQ(view.AddItem(std::any(1)), nullptr);
    EXPECT_EQ(view.AddItem(std::any(2), "named"), nullptr);
    EXPECT_EQ(view.ItemCount(), 0);
    view.SetElementSize({10.0f, 10.0f});  // no layout group: nothing
    view.SetElementSpacing({4.0f, 4.0f});
    // Nothing to compare here: the pair only has to return without a scroll rect to work on.
    view.BeginUpdate();
    view.EndUpdate();
    engine::Ref<GameObject> loose = Child(canvas, "Loose");
    // The view can't store this ready-made item and destroys its object, unlike a refused
    // duplicate key, whose object stays in the content.
    EXPECT_EQ(view.AddItem(UIElementBase::Take<ScrollStar>(loose.Get(), canvas), std::any(3)), nullptr);
    world.Step();
    EXPECT_FALSE(loose);
    int done = 0;
    view.Roll(0.5f, 1.0f, [&] { ++done; });
    // No step in between: with nothing to move, the callback runs inside Roll in spite of the
    // duration of 1.
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace ui::lists
