// The three toggle items over their shipped templates and over objects taken over from a window:
// the mark's two looks follow SetStarStae; an object without the toggle child is logged once and
// left alone.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/ui/ToggleItems.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/WidgetWorld.h"

namespace ui {
namespace {

struct Kind {
    const char* file;
    // Makes the item from its template under `parent`, or over `object` when one is given.
    std::function<std::unique_ptr<ToggleItemBase>(engine::GameObject* object, engine::GameObject* parent)> make;
    std::function<ComToggle*(ToggleItemBase&)> toggle;
};

template <typename T, engine::Ref<ComToggle> T::*Field>
Kind KindOf(const char* file) {
    return Kind{file,
                [](engine::GameObject* object, engine::GameObject* parent) -> std::unique_ptr<ToggleItemBase> {
                    if (object == nullptr) return UIElementBase::Create<T>(parent);
                    return UIElementBase::Take<T>(object, parent);
                },
                [](ToggleItemBase& item) { return (static_cast<T&>(item).*Field).Get(); }};
}

const Kind kKinds[] = {
    KindOf<LikeStateItem, &LikeStateItem::like>("Prefabs/UI/Common/LikeStateItem.json"),
    KindOf<SongPlayStateItem, &SongPlayStateItem::like>("Prefabs/UI/Common/SongPlayStateItem.json"),
    KindOf<StarItem, &StarItem::star>("Prefabs/UI/Common/StarItem.json"),
};

class ToggleItemsTest : public ::testing::Test {
protected:
    ToggleItemsTest() {
        for (const Kind& k : kKinds) world.WriteResource(k.file, testing::WidgetWorld::Shipped(k.file));
        parent = engine::GameObject::Create("Parent");
    }
    core::testing::TestWorld world;
    engine::GameObject* parent = nullptr;
};

TEST_F(ToggleItemsTest, TheMarkFollowsItsStateFromTheTemplateAndOverATakenObject) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.file);
        std::unique_ptr<ToggleItemBase> made = k.make(nullptr, parent);
        ASSERT_NE(made, nullptr);
        // The same object taken over again, as a window does with its own items.
        std::unique_ptr<ToggleItemBase> taken = k.make(made->SelfObject(), parent);
        for (ToggleItemBase* item : {made.get(), taken.get()}) {
            ComToggle* toggle = k.toggle(*item);
            ASSERT_NE(toggle, nullptr);
            for (bool on : {true, false, true}) {
                item->SetStarStae(on);
                EXPECT_EQ(toggle->IsAtive(), on);
                EXPECT_EQ(toggle->activeObj->ActiveSelf(), on);
                EXPECT_EQ(toggle->disableObj->ActiveSelf(), !on);
            }
        }
    }
}

TEST_F(ToggleItemsTest, AnObjectWithoutTheToggleChildIsLoggedOnceAndLeftAlone) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.file);
        engine::GameObject* bare = engine::GameObject::Create("Bare", &parent->GetTransform());
        engine::GameObject::Create("Other", &bare->GetTransform());
        engine::LogCapture log;
        std::unique_ptr<ToggleItemBase> item = k.make(bare, parent);
        item->SetStarStae(true);
        item->SetData(std::any(1));  // already initialised: no second lookup, no second line
        item->SetStarStae(false);
        EXPECT_EQ(k.toggle(*item), nullptr);
        EXPECT_EQ(log.Count(engine::LogChannel::Warning), 1);
    }
}

}  // namespace
}  // namespace ui
