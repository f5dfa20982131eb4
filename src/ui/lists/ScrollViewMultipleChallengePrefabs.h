#pragma once
// src/ui/lists/ScrollViewMultipleChallengePrefabs.h — the challenge chain: a top panel (440 high),
// one card per challenge song (1376 high) and a bottom panel (1580 high), each as wide as the
// viewport, over the recycling package.
//
// Drags move the window's band within a top margin (180 on screens at least twice as high as
// wide) as the song list's moving top does (see ListCommon.h), and a downward drag at the list's
// exact top goes on to the outer song list. Each kind is recycled only into its own holder; any
// other kind is logged and skipped. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/lists/RecycledList.h"
#include "src/data/ChallengeSongTable.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/ui/lists/KindedListAdapter.h"
#include "src/ui/lists/ListCommon.h"
#include "src/ui/lists/MovingTopListAdapter.h"

namespace ui {

class ScrollViewMultiplePrefabs;

class ChallengeItemModel : public lists::KindedModel {
protected:
    using KindedModel::KindedModel;
};

class ChallengeTopModel : public ChallengeItemModel {
public:
    static constexpr lists::ModelKind Kind{"ChallengeTopModel"};
    ChallengeTopModel() : ChallengeItemModel(Kind) {}
};

class ChallengeSongModel : public ChallengeItemModel {
public:
    static constexpr lists::ModelKind Kind{"ChallengeSongModel"};
    ChallengeSongModel() : ChallengeItemModel(Kind) {}
    std::shared_ptr<data::ChallengeSongData> SongDataChallenge;
};

class ChallengeBottomModel : public ChallengeItemModel {
public:
    static constexpr lists::ModelKind Kind{"ChallengeBottomModel"};
    ChallengeBottomModel() : ChallengeItemModel(Kind) {}
};

struct MyChallengeParams : lists::TemplateParams<MyChallengeParams> {
    engine::Ref<engine::ui::RectTransform> topPrefab;
    engine::Ref<engine::ui::RectTransform> songCardPrefab;
    engine::Ref<engine::ui::RectTransform> bottomPrefab;
    static std::array<Slot, 3> Templates() {
        return {Slot{"topPrefab", &MyChallengeParams::topPrefab},
                Slot{"songCardPrefab", &MyChallengeParams::songCardPrefab},
                Slot{"bottomPrefab", &MyChallengeParams::bottomPrefab}};
    }
};

class ChallengeListViewsHolder : public engine::ui::lists::ItemViewsHolder {
public:
    virtual void UpdateSize(const engine::ui::RectTransform& /*viewport*/) {}
    virtual void UpdateViews(const ChallengeItemModel& /*model*/) {}
    virtual bool CanPresentModelType(const lists::ModelKind& kind) const = 0;

protected:
    void SetRootSize(float width, float height);
};

class ChallengeTopViewsHolder : public ChallengeListViewsHolder {
public:
    void UpdateSize(const engine::ui::RectTransform& viewport) override;
    bool CanPresentModelType(const lists::ModelKind& kind) const override { return &kind == &ChallengeTopModel::Kind; }
};

class ChallengeSongViewsHolder : public ChallengeListViewsHolder {
public:
    void CollectViews() override;
    void UpdateSize(const engine::ui::RectTransform& viewport) override;
    void UpdateViews(const ChallengeItemModel& model) override;
    bool CanPresentModelType(const lists::ModelKind& kind) const override { return &kind == &ChallengeSongModel::Kind; }
    screens::ChallengeSongCard* Card() const { return card_.Get(); }

private:
    engine::Ref<screens::ChallengeSongCard> card_;
};

class ChallengeBottomViewsHolder : public ChallengeListViewsHolder {
public:
    void UpdateSize(const engine::ui::RectTransform& viewport) override;
    bool CanPresentModelType(const lists::ModelKind& kind) const override { return &kind == &ChallengeBottomModel::Kind; }
};

class ScrollViewMultipleChallengePrefabs
    : public lists::MovingTopListAdapter<MyChallengeParams, ChallengeListViewsHolder, ChallengeItemModel> {
    ENGINE_COMPONENT(ScrollViewMultipleChallengePrefabs)
public:
    static void DeclareFields(engine::FieldList<ScrollViewMultipleChallengePrefabs>& f);

    std::function<void()> EndDragAction;

    void DragContent(float delta);
    void Move(float value);

    void Awake() override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

protected:
    std::unique_ptr<ChallengeListViewsHolder> MakeHolder(const ChallengeItemModel& model, int itemIndex) override;
};

}  // namespace ui
