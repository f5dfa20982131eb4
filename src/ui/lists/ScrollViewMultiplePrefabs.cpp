/*
 * Builds the song list's cards and steers its dragging. MakeHolder picks a holder by the model's
 * kind; the holder finds its card's parts in CollectViews, and UpdateViews then pushes the model's
 * values through setters whose change hooks redraw the card, so CollectViews has to run first.
 * Drags pass a page gate before they reach the shared moving-top code, and a dragged band hands
 * its size on to the other list. The free functions in the lists namespace let code that holds
 * only a pointer to this list forward to it.
 */
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/diy/DIYSongItem.h"
#include "src/gameplay/InGameHelpers.h"
#include "src/screens/songs/SongItem.h"
#include "src/ui/internal/FindChild.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(ScrollViewMultiplePrefabs, engine::ui::lists::ListAdapterBase)

using engine::ui::RectTransform;
using engine::ui::lists::ListParams;

namespace {
template <typename T>
T* ComponentOfChild(engine::GameObject& root, std::string_view name) {
    engine::GameObject* child = internal::FindChild(root.GetTransform(), std::string(name), true);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}
}  // namespace

// ---- parameters -----------------------------------------------------------------------------




// ---- views holders --------------------------------------------------------------------------

void SongListViewsHolder::CollectViews() { rts_ = root; }

// Sizes each axis separately and leaves the anchors as they are. A holder whose root is gone is
// left alone.
void SongListViewsHolder::SetRootSize(float width, float height) {
    RectTransform* r = root.Get();
    if (r == nullptr) return;
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

// A viewport 1080 wide gives a card of 1040 by 235.
void SongListViewsHolder::UpdateSize(const RectTransform& viewport) { SetRootSize(viewport.GetRect().width - 40.0f, 235.0f); }

// Each setter runs its hook at once, so a hook can rely only on its own value and those set before
// it. While the table item's hook runs, the level, index and count are still those of the previous
// binding; the count is set last.
void SongListViewsHolder::UpdateViews(const SongListItemModel& model) {
    SetTableItem(model.SongData);
    SetLevel(model.Level);
    SetIsEndOfOneDiff(model.IsEndOfOneDiff);
    SetIndexInOneDiff(model.IndexInOneDiff);
    SetCntInOneDiff(model.CntInOneDiff);
}

// The handler is bound to this holder, so it must leave the dispatcher before the holder dies, or
// a later preview message would call into freed memory. It is empty when CollectViews found no
// root, and then nothing was registered.
NormalSongCardViewsHolder::~NormalSongCardViewsHolder() {
    if (preview_) core::MessageDispatcher::RemoveListener(lists::str::kSongPreviewMessage, preview_, true);
}

void NormalSongCardViewsHolder::CollectViews() {
    SongListViewsHolder::CollectViews();
    RectTransform* r = root.Get();
    if (r == nullptr) return;
    engine::GameObject& go = r->GetGameObject();
    item_ = go.GetComponent<screens::SongItem>();
    // The inner rectangle is optional: without such a child, inner_ stays null and later bindings
    // skip its reset.
    if (engine::GameObject* inner = internal::FindChild(*r, std::string(lists::str::kSongCardInner), true)) {
        inner_ = dynamic_cast<RectTransform*>(&inner->GetTransform());
    }
    separator_ = internal::FindChild(*r, std::string(lists::str::kSongCardSeparator), true);
    // The handler is kept in a member because the destructor needs the same one to unregister.
    preview_ = core::MessageHandler(this, &NormalSongCardViewsHolder::OnPreview);
    core::MessageDispatcher::AddListener(lists::str::kSongPreviewMessage, preview_, true);
}

// The message's content is not read. Every living card whose count is 0, the model's default,
// plays its music; a card bound with a count of 3 ignores the message.
void NormalSongCardViewsHolder::OnPreview(core::Message&) {
    if (CntInOneDiff() != 0) return;
    if (screens::SongItem* item = item_.Get()) item->PlayBackgroundMusic();
}

// A record that is not a SongData reaches the item as null. The inner rectangle goes back to its
// origin so that a recycled card does not keep a shift from its former entry.
void NormalSongCardViewsHolder::OnTableItemChanged() {
    if (screens::SongItem* item = item_.Get()) item->SetData(std::dynamic_pointer_cast<data::SongData>(TableItemRef()));
    if (RectTransform* inner = inner_.Get()) inner->SetAnchoredPosition({0.0f, 0.0f});
}

// The normal card's separator stays hidden whatever the flag says (the cards draw their own).
void NormalSongCardViewsHolder::OnIsEndOfOneDiffChanged() {
    if (engine::GameObject* s = separator_.Get(); s != nullptr && s->ActiveSelf()) s->SetActive(false);
}

void DiySongCardViewsHolder::CollectViews() {
    SongListViewsHolder::CollectViews();
    RectTransform* r = root.Get();
    if (r == nullptr) return;
    item_ = r->GetGameObject().GetComponent<diy::DIYSongItem>();
    separator_ = internal::FindChild(*r, std::string(lists::str::kSongCardSeparator), true);
}

// The item gets a plain pointer; the holder's shared pointer keeps the record alive until the next
// binding replaces it. A record of another type arrives as null.
void DiySongCardViewsHolder::OnTableItemChanged() {
    if (diy::DIYSongItem* item = item_.Get()) item->SetData(dynamic_cast<diy::DIYSongData*>(TableItem()));
}

void DiySongCardViewsHolder::UpdateSize(const RectTransform& viewport) { SetRootSize(viewport.GetRect().width - 40.0f, 177.0f); }

void DiySongCardViewsHolder::OnIsEndOfOneDiffChanged() {
    // The separator should be on exactly when the entry is not the last of its run, so being equal
    // to the flag means it is wrong. Last and active: switched off. Not last and active: already
    // right, no call.
    if (engine::GameObject* s = separator_.Get(); s != nullptr && s->ActiveSelf() == IsEndOfOneDiff()) {
        s->SetActive(!IsEndOfOneDiff());
    }
}

void DiyStartCardViewsHolder::CollectViews() {
    SongListViewsHolder::CollectViews();
    if (RectTransform* r = root.Get()) item_ = r->GetGameObject().GetComponent<diy::DIYStartItem>();
}

// The record is not read; the hook serves as a signal for each binding. It works with a null
// record too, because the setter runs it without comparing values.
void DiyStartCardViewsHolder::OnTableItemChanged() {
    if (diy::DIYStartItem* item = item_.Get()) item->SetDataToScanning();
}

void DiyStartCardViewsHolder::UpdateSize(const RectTransform& viewport) { SetRootSize(viewport.GetRect().width - 40.0f, 177.0f); }

void LevelContainerViewsHolder::CollectViews() {
    SongListViewsHolder::CollectViews();
    RectTransform* r = root.Get();
    if (r == nullptr) return;
    if (engine::GameObject* strip = internal::FindChild(*r, std::string(lists::str::kLevelContainerStrip), true)) {
        strip_ = dynamic_cast<RectTransform*>(&strip->GetTransform());
    }
    // The parent is read here and kept, so the root must already hang under the list's content;
    // otherwise the strip is never resized.
    content_ = dynamic_cast<RectTransform*>(r->Parent());
}

// The height is that of the cards it stands behind: a count of 4 gives 940. The count comes from
// the last binding, so before the first one the height is 0.
void LevelContainerViewsHolder::UpdateSize(const RectTransform& viewport) {
    SetRootSize(viewport.GetRect().width, 235.0f * static_cast<float>(CntInOneDiff()));
}

// The strip keeps its width and takes the height of the whole content, not of this container's own
// run.
void LevelContainerViewsHolder::OnCntInOneDiffChanged() {
    RectTransform* strip = strip_.Get();
    RectTransform* content = content_.Get();
    if (strip == nullptr || content == nullptr) return;
    strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, strip->GetRect().width);
    strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, content->GetRect().height);
}

// ---- the adapter ----------------------------------------------------------------------------

// ---- what the moving-top lists share --------------------------------------------------------

namespace lists {

// These forwarders accept a null outer list and then do nothing, so callers need no check of their
// own.
void ShowOuterList(ScrollViewMultiplePrefabs* outer, bool shown) {
    if (outer == nullptr) return;
    if (shown) outer->Show();
    else outer->Hide();
}
void OuterBeginDrag(ScrollViewMultiplePrefabs* outer, engine::ui::PointerEventData& e) {
    // Goes through the outer list's own handler, so that list's page gate still applies.
    if (outer != nullptr) outer->OnBeginDrag(e);
}
void OuterDrag(ScrollViewMultiplePrefabs* outer, engine::ui::PointerEventData& e) {
    if (outer != nullptr) outer->OnDrag(e);
}
void OuterEndDrag(ScrollViewMultiplePrefabs* outer, engine::ui::PointerEventData& e) {
    if (outer != nullptr) outer->OnEndDrag(e);
}

}  // namespace lists

void ScrollViewMultiplePrefabs::DeclareFields(engine::FieldList<ScrollViewMultiplePrefabs>& f) {
    DeclareListFields(f);
    DeclareMoveOffsetTop(f);
    DeclareMovingTopFields(f);
    f.Add("m_moveRtsRect", &ScrollViewMultiplePrefabs::m_moveRtsRect);
    f.Add("ScrollerSwitcher", &ScrollViewMultiplePrefabs::ScrollerSwitcher);
}

// With neither rectangle set, the rest space keeps its initial value. m_moveRtsRect, when present,
// is measured together with the list's own rectangle.
void ScrollViewMultiplePrefabs::Awake() {
    if (m_moveRtsRect) m_restTopSpace = lists::RestTopSpace(m_rts.Get(), m_moveRtsRect.Get());
    else if (m_rts) m_restTopSpace = lists::RestTopSpace(m_rts.Get(), nullptr);
    FindFader();
    KindedListAdapter::Awake();
}

void ScrollViewMultiplePrefabs::SetOtherScrollSize(engine::Vector2 sizeDelta) {
    if (RectTransform* r = m_rts.Get()) r->SetSizeDelta(sizeDelta);
}

void ScrollViewMultiplePrefabs::Move(float value) { Band().Move(value); }

// After the band has moved, the other list takes over the resulting size. It is written straight
// to the rectangle: calling the other list's DragContent would make it copy its size onward in
// turn. Move has no m_canMove check.
void ScrollViewMultiplePrefabs::DragContent(float delta) {
    if (!m_canMove) return;
    Band().DragContent(delta);
    ScrollViewMultiplePrefabs* other = m_otherScrollView.Get();
    RectTransform* own = m_rts.Get();
    if (other != nullptr && own != nullptr && other->m_rts) other->m_rts->SetSizeDelta(own->SizeDelta());
}

// A list without a switcher is never gated.
bool ScrollViewMultiplePrefabs::DragGated() const {
    const gameplay::ScrollerSwitcher* s = ScrollerSwitcher.Get();
    return s != nullptr && s->ScrollRectIndex() != 2;
}

void ScrollViewMultiplePrefabs::OnBeginDrag(engine::ui::PointerEventData& e) {
    if (DragGated()) return;
    // The pull is announced only when the shared code reports it, not on every drag.
    if (BeginDragHere(e)) core::MessageDispatcher::SendMessage(lists::str::kListPulledAtTopMessage);
}

void ScrollViewMultiplePrefabs::OnDrag(engine::ui::PointerEventData& e) {
    if (DragGated()) return;
    DragHere(e);
    // The band follows only the vertical part of the movement.
    DragContent(e.delta.y);
}

void ScrollViewMultiplePrefabs::OnEndDrag(engine::ui::PointerEventData& e) {
    if (DragGated()) return;
    EndDragHere(e);
    SettleBand(e.delta.y);
}

// The kind tests decide which template and holder belong together; a new model kind needs a branch
// here as well as a template.
std::unique_ptr<SongListViewsHolder> ScrollViewMultiplePrefabs::MakeHolder(const SongListItemModel& model, int itemIndex) {
    if (model.Is(NormalSongCardModel::Kind)) return Build<NormalSongCardViewsHolder>(Parameters.normalSongCardPrefab.Get(), itemIndex);
    if (model.Is(DiySongCardModel::Kind)) return Build<DiySongCardViewsHolder>(Parameters.diySongCardPrefab.Get(), itemIndex);
    // The start card's template is optional. Without it the entry matches no later branch and ends
    // at the throw below.
    if (model.Is(DiyStartCardModel::Kind) && Parameters.diyStartCardPrefab) {
        return Build<DiyStartCardViewsHolder>(Parameters.diyStartCardPrefab.Get(), itemIndex);
    }
    if (model.Is(LevelContainerModel::Kind)) {
        return Build<LevelContainerViewsHolder>(Parameters.levelItemContainerPrefab.Get(), itemIndex);
    }
    lists::ThrowNoHolderFor(model.CachedType());
}

}  // namespace ui
