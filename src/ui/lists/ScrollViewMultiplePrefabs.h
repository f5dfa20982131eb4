#pragma once
// src/ui/lists/ScrollViewMultiplePrefabs.h — the song list: a recycling list of normal song
// cards, own-song cards and level containers, whose top can move with the drag.
//
//     auto card = ui::NormalSongCardModel::Make();
//     card->SongData = record;
//     list->Data()->ResetItems({card, ...});   // the models are the list's from then on
//
// Each model kind has its own template and views holder; a holder is only ever recycled into an
// entry of its own kind. A kind without a holder is logged and its entry skipped. Drags at the
// list's exact top go on to the other list (and announce the pull); with CanMove the list's
// rectangle grows while the player drags up, within a top margin, and shrinks back while they
// drag down at the top (see ListCommon.h). A page switcher other than on the song list (index 2)
// takes every drag away from it. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/lists/RecycledList.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/SongData.h"
#include "src/diy/DIYSongItem.h"
#include "src/diy/DIYStartItem.h"
#include "src/screens/songs/SongItem.h"
#include "src/ui/lists/KindedListAdapter.h"
#include "src/ui/lists/ListCommon.h"
#include "src/ui/lists/MovingTopListAdapter.h"

namespace gameplay { class ScrollerSwitcher; }

namespace ui {

// ---- models ---------------------------------------------------------------------------------

class SongListItemModel : public lists::KindedModel {
public:
    std::shared_ptr<data::SongData> SongData;
    int Level = 0;
    int IndexInOneDiff = 0;
    int CntInOneDiff = 0;
    bool IsEndOfOneDiff = false;

protected:
    using KindedModel::KindedModel;
};

template <typename T>
class SongListModelKind : public SongListItemModel {
public:
    static std::shared_ptr<T> Make() { return std::make_shared<T>(); }

protected:
    SongListModelKind() : SongListItemModel(T::Kind) {}
    // A kind derived from T passes its own kind up.
    explicit SongListModelKind(const lists::ModelKind& kind) : SongListItemModel(kind) {}
};

class NormalSongCardModel : public SongListModelKind<NormalSongCardModel> {
public:
    static constexpr lists::ModelKind Kind{"NormalSongCardModel"};
    NormalSongCardModel() = default;

protected:
    using SongListModelKind::SongListModelKind;
};
class DiySongCardModel : public SongListModelKind<DiySongCardModel> {
public:
    static constexpr lists::ModelKind Kind{"DiySongCardModel"};
    DiySongCardModel() = default;

protected:
    using SongListModelKind::SongListModelKind;
};
// The entry that begins an own-song import; it stands on lists whose template carries its card.
class DiyStartCardModel : public SongListModelKind<DiyStartCardModel> {
public:
    static constexpr lists::ModelKind Kind{"DiyStartCardModel"};
    DiyStartCardModel() = default;

protected:
    using SongListModelKind::SongListModelKind;
};
class LevelContainerModel : public SongListModelKind<LevelContainerModel> {
public:
    static constexpr lists::ModelKind Kind{"LevelContainerModel"};
    LevelContainerModel() = default;

protected:
    using SongListModelKind::SongListModelKind;
};

// ---- parameters -----------------------------------------------------------------------------

struct MyParams : lists::TemplateParams<MyParams> {
    engine::Ref<engine::ui::RectTransform> normalSongCardPrefab;
    engine::Ref<engine::ui::RectTransform> levelItemContainerPrefab;
    engine::Ref<engine::ui::RectTransform> diySongCardPrefab;
    static std::array<Slot, 3> Templates() {
        return {Slot{"normalSongCardPrefab", &MyParams::normalSongCardPrefab},
                Slot{"levelItemContainerPrefab", &MyParams::levelItemContainerPrefab},
                Slot{"diySongCardPrefab", &MyParams::diySongCardPrefab}};
    }
    // Only the song list window's own list starts imports.
    engine::Ref<engine::ui::RectTransform> diyStartCardPrefab;
    static std::array<Slot, 1> OptionalTemplates() { return {Slot{"diyStartCardPrefab", &MyParams::diyStartCardPrefab}}; }
};

// ---- views holders --------------------------------------------------------------------------

class SongListViewsHolder : public engine::ui::lists::ItemViewsHolder {
public:
    engine::ui::RectTransform* Rts() const { return rts_.Get(); }
    data::TableRecord* TableItem() const { return tableItem_.get(); }
    const std::shared_ptr<data::TableRecord>& TableItemRef() const { return tableItem_; }
    int Level() const { return level_; }
    int IndexInOneDiff() const { return indexInOneDiff_; }
    int CntInOneDiff() const { return cntInOneDiff_; }
    bool IsEndOfOneDiff() const { return isEndOfOneDiff_; }
    // Each setter stores the value and runs its change hook, even for the same value.
    void SetTableItem(std::shared_ptr<data::TableRecord> v) { tableItem_ = std::move(v); OnTableItemChanged(); }
    void SetLevel(int v) { level_ = v; OnLevelChanged(); }
    void SetIndexInOneDiff(int v) { indexInOneDiff_ = v; OnIndexInOneDiffChanged(); }
    void SetCntInOneDiff(int v) { cntInOneDiff_ = v; OnCntInOneDiffChanged(); }
    void SetIsEndOfOneDiff(bool v) { isEndOfOneDiff_ = v; OnIsEndOfOneDiffChanged(); }

    void CollectViews() override;
    virtual void OnTableItemChanged() {}
    // The root's size for the viewport: (width − 40, 235) unless the kind says otherwise.
    virtual void UpdateSize(const engine::ui::RectTransform& viewport);
    virtual void OnCntInOneDiffChanged() {}
    virtual void OnIsEndOfOneDiffChanged() {}
    void UpdateViews(const SongListItemModel& model);
    virtual void OnLevelChanged() {}
    virtual bool CanPresentModelType(const lists::ModelKind& kind) const = 0;
    virtual void OnIndexInOneDiffChanged() {}

protected:
    void SetRootSize(float width, float height);

private:
    engine::Ref<engine::ui::RectTransform> rts_;
    std::shared_ptr<data::TableRecord> tableItem_;
    int level_ = 0;
    int indexInOneDiff_ = 0;
    int cntInOneDiff_ = 0;
    bool isEndOfOneDiff_ = false;
};

class NormalSongCardViewsHolder : public SongListViewsHolder {
public:
    ~NormalSongCardViewsHolder() override;
    void CollectViews() override;
    void OnTableItemChanged() override;
    void OnIsEndOfOneDiffChanged() override;
    bool CanPresentModelType(const lists::ModelKind& kind) const override { return &kind == &NormalSongCardModel::Kind; }

    screens::SongItem* Item() const { return item_.Get(); }
    engine::GameObject* Separator() const { return separator_.Get(); }

private:
    void OnPreview(core::Message& message);
    engine::Ref<screens::SongItem> item_;
    engine::Ref<engine::ui::RectTransform> inner_;
    engine::Ref<engine::GameObject> separator_;
    core::MessageHandler preview_;
};

class DiySongCardViewsHolder : public SongListViewsHolder {
public:
    void CollectViews() override;
    void OnTableItemChanged() override;
    void UpdateSize(const engine::ui::RectTransform& viewport) override;
    void OnIsEndOfOneDiffChanged() override;
    bool CanPresentModelType(const lists::ModelKind& kind) const override { return &kind == &DiySongCardModel::Kind; }

    diy::DIYSongItem* Item() const { return item_.Get(); }
    engine::GameObject* Separator() const { return separator_.Get(); }

private:
    engine::Ref<diy::DIYSongItem> item_;
    engine::Ref<engine::GameObject> separator_;
};

// Each binding shows the face the start entry has now (an import resets the started flag).
class DiyStartCardViewsHolder : public SongListViewsHolder {
public:
    void CollectViews() override;
    void OnTableItemChanged() override;
    void UpdateSize(const engine::ui::RectTransform& viewport) override;
    bool CanPresentModelType(const lists::ModelKind& kind) const override { return &kind == &DiyStartCardModel::Kind; }

    diy::DIYStartItem* Item() const { return item_.Get(); }

private:
    engine::Ref<diy::DIYStartItem> item_;
};

class LevelContainerViewsHolder : public SongListViewsHolder {
public:
    void CollectViews() override;
    void UpdateSize(const engine::ui::RectTransform& viewport) override;
    void OnCntInOneDiffChanged() override;
    bool CanPresentModelType(const lists::ModelKind& kind) const override { return &kind == &LevelContainerModel::Kind; }

    engine::ui::RectTransform* Strip() const { return strip_.Get(); }

private:
    engine::Ref<engine::ui::RectTransform> strip_;
    engine::Ref<engine::ui::RectTransform> content_;
};

// ---- the adapter ----------------------------------------------------------------------------

class ScrollViewMultiplePrefabs
    : public lists::MovingTopListAdapter<MyParams, SongListViewsHolder, SongListItemModel> {
    ENGINE_COMPONENT(ScrollViewMultiplePrefabs)
public:
    static void DeclareFields(engine::FieldList<ScrollViewMultiplePrefabs>& f);

    engine::Ref<engine::ui::RectTransform> m_moveRtsRect;
    engine::Ref<gameplay::ScrollerSwitcher> ScrollerSwitcher;
    std::function<void(bool)> DragChangePosAction;

    void SetOtherScrollSize(engine::Vector2 sizeDelta);
    void Move(float value);
    void DragContent(float delta);

    // The package's position, 1 at the top (the page switcher reads it).
    double NormalizedPosition() const { return GetNormalizedPosition(); }

    lists::MoveDirection LastDirection() const { return m_lastDirection; }

    void Awake() override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

protected:
    std::unique_ptr<SongListViewsHolder> MakeHolder(const SongListItemModel& model, int itemIndex) override;
    const std::function<void(bool)>* ChangePosAction() const override { return &DragChangePosAction; }

private:
    bool DragGated() const;
};

}  // namespace ui
