#pragma once
// src/ui/ToggleItems.h — items that show a two-state mark (liked, playing, star) through the
// ComToggle of one child: the like and play-state items find the child named as their own
// template, the star item a child of a fixed name. Built from the template or over an existing
// object, like every element:
//
//     auto star = ui::UIElementBase::Take<StarItem>(existing, parent);
//     star->SetStarStae(true);
//
// An item whose object lacks the child logs it once, when it is initialised, and SetStarStae then
// does nothing. Main thread only.

#include <string_view>

#include "engine/core/Object.h"
#include "src/ui/SmallWidgets.h"
#include "src/ui/UIElementBase.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

// What the three items share: the toggle of the child `ToggleChild()` names.
class ToggleItemBase : public UIElementBase {
public:
    bool Initialize() override;
    // Shows the mark's on look (true) or its off look.
    void SetStarStae(bool isActive);

protected:
    ToggleItemBase() = default;
    virtual std::string_view ToggleChild() const = 0;
    // Where the found toggle is kept (each item names its own field).
    virtual engine::Ref<ComToggle>& Toggle() = 0;
};

class LikeStateItem final : public ToggleItemBase {
public:
    LikeStateItem() = default;
    explicit LikeStateItem(engine::GameObject* parent) { Construct(parent, {}); }
    LikeStateItem(engine::GameObject* object, engine::GameObject* parent) { Construct(object, parent, {}); }
    std::string_view PrefabName() const override { return str::kPrefabLikeStateItem; }

    engine::Ref<ComToggle> like;

protected:
    std::string_view ToggleChild() const override { return PrefabName(); }
    engine::Ref<ComToggle>& Toggle() override { return like; }
};

class SongPlayStateItem final : public ToggleItemBase {
public:
    SongPlayStateItem() = default;
    explicit SongPlayStateItem(engine::GameObject* parent) { Construct(parent, {}); }
    SongPlayStateItem(engine::GameObject* object, engine::GameObject* parent) { Construct(object, parent, {}); }
    std::string_view PrefabName() const override { return str::kPrefabSongPlayStateItem; }

    engine::Ref<ComToggle> like;

protected:
    std::string_view ToggleChild() const override { return PrefabName(); }
    engine::Ref<ComToggle>& Toggle() override { return like; }
};

class StarItem final : public ToggleItemBase {
public:
    StarItem() = default;
    explicit StarItem(engine::GameObject* parent) { Construct(parent, {}); }
    StarItem(engine::GameObject* object, engine::GameObject* parent) { Construct(object, parent, {}); }
    std::string_view PrefabName() const override { return str::kPrefabStarItem; }

    engine::Ref<ComToggle> star;

protected:
    std::string_view ToggleChild() const override { return str::kStarToggleChild; }
    engine::Ref<ComToggle>& Toggle() override { return star; }
};

}  // namespace ui
