/*
 * Keeps holders only for items near the viewport and moves them from item to item as the content
 * scrolls. Resets, scrolling and size changes all lead to RefreshVisible, which wraps a looping
 * offset, lets ComputeVisibility pick and bind holders and, on request, measures them in
 * SecondPass. Positions come from running sums of the sizes, rebuilt from the first stale entry
 * when needed. Layout works with virtual indices, which in a loop may be negative or pass the
 * count; the item is the remainder. holders_ owns the holders, while visible_, bin_, leaving_ and
 * scratch_ only point to them.
 */
#include "engine/ui/lists/RecycledList.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/internal/Fields.h"

namespace engine::ui::lists {

ENGINE_DEFINE_COMPONENT(ListAdapterBase, ScrollRect)

// ---- ListParams ---------------------------------------------------------------------------

void ListParams::InitIfNeeded(ListAdapterBase&) {}

// Returns false, after logging the reason, for a template that is missing or under 1 unit on
// either axis, the cross axis included.
bool ListParams::CheckTemplateSize(const RectTransform* prefab, const std::string& what) {
    if (prefab == nullptr) {
        Log::Error("[ui] list item template missing: " + what);
        return false;
    }
    const Rect r = prefab->GetRect();
    if (r.width < 1.0f || r.height < 1.0f) {
        Log::Error("[ui] list item template too small: " + what + " (" + std::to_string(r.width) + " x " +
                   std::to_string(r.height) + ", at least 1 x 1 needed)");
        return false;
    }
    return true;
}

namespace {
template <typename T>
bool ReadAs(T& dst, const nlohmann::json& v, FieldReader& reader, std::string& error) {
    return FieldTraits<T>::Read(dst, v, reader, error);
}
}  // namespace

// Derived parameter types try their own keys first and end here, so an unknown key gets its error
// in this one place.
bool ListParams::ReadField(const std::string& key, const nlohmann::json& v, FieldReader& reader, std::string& error) {
    if (key == "content") return ReadAs(content, v, reader, error);
    if (key == "viewport") return ReadAs(viewport, v, reader, error);
    if (key == "orientation") {
        // As text only the two exact names count; a value that isn't a string goes to the field's
        // usual reader.
        if (v.is_string()) {
            if (v == "Vertical") {
                orientation = Orientation::Vertical;
                return true;
            }
            if (v == "Horizontal") {
                orientation = Orientation::Horizontal;
                return true;
            }
            error = "expected Vertical or Horizontal";
            return false;
        }
        return ReadAs(orientation, v, reader, error);
    }
    if (key == "spacing") return ReadAs(spacing, v, reader, error);
    if (key == "padding") return ReadAs(padding, v, reader, error);
    if (key == "itemPrefab") return ReadAs(itemPrefab, v, reader, error);
    if (key == "defaultItemSize") return ReadAs(defaultItemSize, v, reader, error);
    if (key == "bufferLength") return ReadAs(bufferLength, v, reader, error);
    if (key == "loopItems") return ReadAs(loopItems, v, reader, error);
    if (key == "elasticMovement") return ReadAs(elasticMovement, v, reader, error);
    if (key == "inertia") return ReadAs(inertia, v, reader, error);
    if (key == "decelerationRate") return ReadAs(decelerationRate, v, reader, error);
    if (key == "elasticity") return ReadAs(elasticity, v, reader, error);
    error = "unknown list parameter";
    return false;
}

// References go through the clone map, plain values straight across. A new parameter has to be
// added here as well as in ReadField, or copies lose it.
void ListParams::CopyFrom(const ListParams& o, const CloneMap& map) {
    FieldTraits<Ref<RectTransform>>::Copy(content, o.content, map);
    FieldTraits<Ref<RectTransform>>::Copy(viewport, o.viewport, map);
    FieldTraits<Ref<RectTransform>>::Copy(itemPrefab, o.itemPrefab, map);
    orientation = o.orientation;
    spacing = o.spacing;
    padding = o.padding;
    defaultItemSize = o.defaultItemSize;
    bufferLength = o.bufferLength;
    loopItems = o.loopItems;
    elasticMovement = o.elasticMovement;
    inertia = o.inertia;
    decelerationRate = o.decelerationRate;
    elasticity = o.elasticity;
}

// ---- ItemViewsHolder ----------------------------------------------------------------------

void ItemViewsHolder::Init(const RectTransform* prefab, RectTransform* parent, int itemIndex, bool activate,
                           bool callCollectViews) {
    // Set before the checks, so the index holds even when no object is made. The layout code
    // therefore tests root before using it.
    ItemIndex = itemIndex;
    if (prefab == nullptr) {
        Log::Error("[ui] views holder without a template: item " + std::to_string(itemIndex));
        return;
    }
    GameObject* made = Instantiate(prefab->GetGameObject(), parent, false);
    if (made == nullptr) return;
    made->SetName(prefab->GetGameObject().Name());
    root = dynamic_cast<RectTransform*>(&made->GetTransform());
    if (made->ActiveSelf() != activate) made->SetActive(activate);
    // GridAdapter passes false and collects the views of its cells itself, once the whole group
    // exists.
    if (callCollectViews) CollectViews();
}

// ---- ListAdapterBase ----------------------------------------------------------------------

void ListAdapterBase::DeclareFields(FieldList<ListAdapterBase>&) {}

// A configured size wins, then the template's length along the scroll axis, then 100. The result
// is above zero in each case, so items have a length before they are measured.
float ListAdapterBase::DefaultSize() const {
    const ListParams& p = BaseParameters();
    if (p.defaultItemSize > 0.0f) return p.defaultItemSize;
    if (const RectTransform* t = p.itemPrefab.Get()) {
        const Rect r = t->GetRect();
        const float s = p.orientation == Orientation::Vertical ? r.height : r.width;
        if (s > 0.0f) return s;
    }
    return 100.0f;
}

void ListAdapterBase::Initialize() {
    if (initialized_) return;
    // Set first, so a call that comes back here during setup, such as ResetItems from
    // InitIfNeeded, doesn't start over.
    initialized_ = true;
    ListParams& p = BaseParameters();
    auto* self = dynamic_cast<RectTransform*>(&GetTransform());
    if (!p.viewport) p.viewport = self;
    RectTransform* viewport = p.viewport.Get();
    if (!p.content && viewport != nullptr) {
        GameObject* made = GameObject::Create("Content", viewport, RectTransform::StaticType());
        p.content = dynamic_cast<RectTransform*>(&made->GetTransform());
    }
    RectTransform* content = p.content.Get();
    if (content != nullptr) {
        if (p.orientation == Orientation::Vertical) {
            // Anchors and pivot sit at the start edge, so content that gets longer extends towards
            // the end and the scroll offset keeps its meaning.
            content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
            content->SetPivot(Vector2(0.5f, 1.0f));
        } else {
            content->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
            content->SetPivot(Vector2(0.0f, 0.5f));
        }
        content->SetAnchoredPosition(Vector2(0.0f));
    }
    SetViewport(viewport);
    SetContent(content);
    SetHorizontal(p.orientation == Orientation::Horizontal);
    SetVertical(p.orientation == Orientation::Vertical);
    // A loop has no ends to stop at, so loopItems overrides elasticMovement.
    movementType = p.loopItems ? MovementType::Unrestricted : (p.elasticMovement ? MovementType::Elastic : MovementType::Clamped);
    inertia = p.inertia;
    decelerationRate = p.decelerationRate;
    elasticity = p.elasticity;
    // Runs before the content is sized, so padding or spacing changed in it still counts.
    p.InitIfNeeded(*this);
    UpdateContentSize();
}

// ResetItems may have come first; Initialize then returns at once. The overload with an index has
// nothing to do with this one: it tells where an item starts.
void ListAdapterBase::Start() {
    Initialize();
    RefreshVisible();
}

void ListAdapterBase::OnDestroy() {
    // The plain pointers go before holders_, which frees what they point to.
    visible_.clear();
    bin_.clear();
    leaving_.clear();
    holders_.clear();
}

// Brings starts_ up to date. prefixValidCount_ tells how many leading entries still hold, and only
// the ones after them are summed again. Padding 20, spacing 10 and sizes 100 and 50 give starts 20
// and 130. A loop leaves out the padding, since its turns follow each other directly.
void ListAdapterBase::EnsurePrefix() const {
    if (prefixValidCount_ >= count_ && static_cast<int>(starts_.size()) == count_) return;
    starts_.resize(static_cast<std::size_t>(count_));
    const ListParams& p = BaseParameters();
    const double padStart = p.loopItems ? 0.0
                            : static_cast<double>(p.orientation == Orientation::Vertical ? p.padding.top : p.padding.left);
    for (int i = std::max(0, prefixValidCount_); i < count_; ++i) {
        starts_[static_cast<std::size_t>(i)] =
            i == 0 ? padStart
                   : starts_[static_cast<std::size_t>(i - 1)] + sizes_[static_cast<std::size_t>(i - 1)] + p.spacing;
    }
    prefixValidCount_ = count_;
}

// Where a virtual index starts, measured from the content's start edge. Without looping, an index
// out of range gets the start of the nearest item. In a loop whole periods are added: with 3
// items, -1 is item 2 moved back by one period.
double ListAdapterBase::Start(long long v) const {
    EnsurePrefix();
    if (count_ == 0) return 0.0;
    const ListParams& p = BaseParameters();
    if (!p.loopItems) return starts_[static_cast<std::size_t>(std::clamp<long long>(v, 0, count_ - 1))];
    const double period = starts_.back() + sizes_.back() + p.spacing;
    // Integer division cuts towards zero, so negative indices are rounded down by hand: with 3
    // items, -3 gives cycle -1 and -4 gives -2, which keeps i between 0 and 2.
    const long long cycle = v >= 0 ? v / count_ : -((-v + count_ - 1) / count_);
    const long long i = v - cycle * count_;
    return static_cast<double>(cycle) * period + starts_[static_cast<std::size_t>(i)];
}

float ListAdapterBase::ItemSize(int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= count_) return 0.0f;
    return sizes_[static_cast<std::size_t>(itemIndex)];
}

float ListAdapterBase::ItemStart(int itemIndex) const { return static_cast<float>(Start(itemIndex)); }

void ListAdapterBase::SetItemSize(int itemIndex, float size) {
    if (itemIndex < 0 || itemIndex >= count_) return;
    sizes_[static_cast<std::size_t>(itemIndex)] = std::max(0.0f, size);
    // An item's start doesn't depend on its own size, so the entries up to and including this one
    // stay valid.
    prefixValidCount_ = std::min(prefixValidCount_, itemIndex + 1);
    UpdateContentSize();
    RefreshVisible();
}

float ListAdapterBase::ContentLength() const {
    const ListParams& p = BaseParameters();
    const bool vertical = p.orientation == Orientation::Vertical;
    const float padStart = static_cast<float>(vertical ? p.padding.top : p.padding.left);
    const float padEnd = static_cast<float>(vertical ? p.padding.bottom : p.padding.right);
    if (count_ == 0) return p.loopItems ? 0.0f : padStart + padEnd;
    EnsurePrefix();
    const double end = starts_.back() + sizes_.back();
    // A loop adds one more spacing, the gap before the first item comes round again. That makes
    // the length equal to the period in Start: three items of 100 with spacing 10 give 330.
    return static_cast<float>(p.loopItems ? end + p.spacing : end + padEnd);
}

float ListAdapterBase::ViewportLength() const {
    const RectTransform* v = Viewport();
    if (v == nullptr) return 0.0f;
    const Rect r = v->GetRect();
    return BaseParameters().orientation == Orientation::Vertical ? r.height : r.width;
}

void ListAdapterBase::UpdateContentSize() {
    RectTransform* content = Content();
    if (content == nullptr) return;
    const float length = ContentLength();
    // Zero across the scroll axis, because Initialize stretched the anchors there and the content
    // takes its parent's breadth.
    const Vector2 wanted = BaseParameters().orientation == Orientation::Vertical ? Vector2(0.0f, length) : Vector2(length, 0.0f);
    if (content->SizeDelta() != wanted) content->SetSizeDelta(wanted);
}

// Distance scrolled from the start, growing towards the end. Vertical content moves up for this
// and horizontal content moves left, hence the sign.
float ListAdapterBase::ScrollOffset() const {
    const RectTransform* content = Content();
    if (content == nullptr) return 0.0f;
    const Vector2 p = content->AnchoredPosition();
    return BaseParameters().orientation == Orientation::Vertical ? p.y : -p.x;
}

void ListAdapterBase::SetScrollOffset(float offset) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    Vector2 p = content->AnchoredPosition();
    if (BaseParameters().orientation == Orientation::Vertical) {
        p.y = offset;
    } else {
        p.x = -offset;
    }
    SetContentAnchoredPosition(p);
    NotifyIfMoved(CalculateOffset(Vector2(0.0f)));
}

// 1 at the start, 0 at the end: with 600 hidden, offset 150 gives 0.75. When everything fits, rest
// gives 1, a pull before the start goes above 1 and one past the end below 0, as a share of the
// viewport: offset -50 in a viewport of 500 gives 1.1.
double ListAdapterBase::GetNormalizedPosition() const {
    const double view = ViewportLength();
    const double hidden = static_cast<double>(ContentLength()) - view;
    const double o = ScrollOffset();
    if (hidden > 0.0001) return 1.0 - o / hidden;
    if (view <= 0.0 || std::fabs(o) < 0.0001) return 1.0;
    return o < 0.0 ? 1.0 - o / view : -o / view;
}

void ListAdapterBase::SetNormalizedPosition(double normalized) {
    // Content that fits hides nothing, so any value then leads to offset 0.
    const double hidden = std::max(0.0, static_cast<double>(ContentLength() - ViewportLength()));
    StopMovement();
    SetScrollOffset(static_cast<float>((1.0 - normalized) * hidden));
}

void ListAdapterBase::ScrollTo(int itemIndex, float viewportOffset, float itemPivot) {
    if (count_ == 0) return;
    itemIndex = std::clamp(itemIndex, 0, count_ - 1);
    // Puts the item's pivot point at the given fraction of the viewport. Two halves centre it:
    // start 1000, size 100 and viewport 400 give 1000 + 50 - 200 = 850.
    double o = Start(itemIndex) + ItemSize(itemIndex) * itemPivot - ViewportLength() * viewportOffset;
    if (!BaseParameters().loopItems) o = std::clamp(o, 0.0, std::max(0.0, static_cast<double>(ContentLength() - ViewportLength())));
    // A smooth scroll under way is dropped here without calling its done.
    smooth_.active = false;
    StopMovement();
    SetScrollOffset(static_cast<float>(o));
}

void ListAdapterBase::SmoothScrollTo(int itemIndex, float duration, float viewportOffset, float itemPivot,
                                     std::function<void()> done) {
    if (count_ == 0) return;
    itemIndex = std::clamp(itemIndex, 0, count_ - 1);
    double o = Start(itemIndex) + ItemSize(itemIndex) * itemPivot - ViewportLength() * viewportOffset;
    if (!BaseParameters().loopItems) o = std::clamp(o, 0.0, std::max(0.0, static_cast<double>(ContentLength() - ViewportLength())));
    // Handled apart, because LateUpdate divides by the duration.
    if (duration <= 0.0f) {
        ScrollTo(itemIndex, viewportOffset, itemPivot);
        if (done) done();
        return;
    }
    StopMovement();
    smooth_.active = true;
    smooth_.from = ScrollOffset();
    // The target is fixed now; item sizes that change on the way don't move it.
    smooth_.to = static_cast<float>(o);
    smooth_.elapsed = 0.0f;
    smooth_.duration = duration;
    smooth_.done = std::move(done);
}

void ListAdapterBase::LateUpdate() {
    // The base update runs only when no smooth scroll does, so the two don't compete for the
    // position.
    if (!smooth_.active) {
        ScrollRect::LateUpdate();
        return;
    }
    smooth_.elapsed += Engine::Instance() != nullptr ? Time::UnscaledDeltaTime() : 0.0f;
    const float t = std::clamp(smooth_.elapsed / smooth_.duration, 0.0f, 1.0f);
    // Slow at both ends: a quarter of the time covers about 0.16 of the way, half the time covers
    // half.
    const float eased = t * t * (3.0f - 2.0f * t);
    StopMovement();
    SetScrollOffset(smooth_.from + (smooth_.to - smooth_.from) * eased);
    if (t >= 1.0f) {
        // State is cleared and done moved out before the call, so done can start another smooth
        // scroll without having it wiped.
        smooth_.active = false;
        auto done = std::move(smooth_.done);
        smooth_.done = nullptr;
        if (done) done();
    }
}

ItemViewsHolder* ListAdapterBase::GetBaseItemViewsHolder(int visibleIndex) const {
    if (visibleIndex < 0 || visibleIndex >= static_cast<int>(visible_.size())) return nullptr;
    return visible_[static_cast<std::size_t>(visibleIndex)];
}

ItemViewsHolder* ListAdapterBase::GetBaseItemViewsHolderIfVisible(int itemIndex) const {
    // A short loop can show an item more than once; the holder nearest the start is returned.
    for (ItemViewsHolder* h : visible_) {
        if (h->ItemIndex == itemIndex) return h;
    }
    return nullptr;
}

void ListAdapterBase::ScheduleSecondLayoutPass(bool contentPanEndEdgeStationary) {
    // A measuring hook that asks for another pass is ignored, or passes would follow each other
    // without end.
    if (inSecondPass_) return;
    secondPassRequested_ = true;
    secondPassKeepEnd_ = contentPanEndEdgeStationary;
    // During a refresh the request is picked up after ComputeVisibility, so a bind hook may ask
    // for it. Before Initialize it stays pending.
    if (!refreshing_) RefreshVisible();
}

void ListAdapterBase::OnBeforeRecycleOrDisableViewsHolder(ItemViewsHolder&, int) {}

void ListAdapterBase::ResetItems(int count, bool contentPanEndEdgeStationary, bool keepVelocity) {
    Initialize();
    const int old = count_;
    // Taken before the count and sizes change, as the growth is measured against it.
    const float oldLength = ContentLength();
    count_ = std::max(0, count);
    // Sizes set or measured earlier are gone; each item starts again at the default.
    sizes_.assign(static_cast<std::size_t>(count_), DefaultSize());
    prefixValidCount_ = 0;
    if (!keepVelocity) StopMovement();
    smooth_.active = false;
    // Every holder in view is bound again, even to the same index.
    for (ItemViewsHolder* h : visible_) h->ItemIndex = -1;
    UpdateContentSize();
    float offset = ScrollOffset();
    // Going from 10 to 12 items of 100 without spacing adds 200, so offset 600 becomes 800 and the
    // end edge stays where it was.
    if (contentPanEndEdgeStationary) offset += ContentLength() - oldLength;
    if (!BaseParameters().loopItems) offset = std::clamp(offset, 0.0f, std::max(0.0f, ContentLength() - ViewportLength()));
    RectTransform* content = Content();
    if (content != nullptr) {
        Vector2 p = content->AnchoredPosition();
        if (BaseParameters().orientation == Orientation::Vertical) {
            p.y = offset;
        } else {
            p.x = -offset;
        }
        content->SetAnchoredPosition(p);
    }
    RefreshVisible();
    ItemsRefreshed.Invoke(old, count_);
}

void ListAdapterBase::OnPositionChanged() {
    // Refreshing first lets a loop wrap its offset, so listeners get the position after that.
    RefreshVisible();
    ScrollPositionChanged.Invoke(GetNormalizedPosition());
}

// Brings a loop's offset back into one period, so that it doesn't grow without limit and lose
// float precision. With 3 items and period 330, offset -30 becomes 300 and the virtual indices go
// up by 3.
void ListAdapterBase::WrapIfLooping() {
    const ListParams& p = BaseParameters();
    if (!p.loopItems || count_ == 0) return;
    const float period = ContentLength();
    if (period <= 0.0f) return;
    const float o = ScrollOffset();
    if (o >= 0.0f && o < period) return;
    const float cycles = std::floor(o / period);
    const float shift = cycles * period;
    ShiftContent(p.orientation == Orientation::Vertical ? Vector2(0.0f, -shift) : Vector2(shift, 0.0f));
    const long long indexShift = static_cast<long long>(cycles) * count_;
    // Indices and content move by the same number of turns, so holders keep their items and
    // nothing has to be bound again.
    for (ItemViewsHolder* h : visible_) {
        h->virtualIndex_ -= indexShift;
        PlaceHolder(*h);
    }
}

// Finds the first virtual index whose item ends at or after the offset. Needs at least one item.
long long ListAdapterBase::FirstVirtualAt(double offset) const {
    EnsurePrefix();
    const ListParams& p = BaseParameters();
    long long cycleBase = 0;
    double local = offset;
    if (p.loopItems) {
        const double period = ContentLength();
        const double cycles = std::floor(offset / period);
        cycleBase = static_cast<long long>(cycles) * count_;
        local = offset - cycles * period;
    }
    // Finds the last item that starts at or before local, or item 0 when local lies in the start
    // padding.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), local);
    long long i = it == starts_.begin() ? 0 : static_cast<long long>(it - starts_.begin()) - 1;
    // Here local is in the gap behind item i: sizes of 100 with spacing 10 and local 105 give 1.
    // Behind the last item the result is the count, which a loop takes as the next turn and the
    // caller clamps otherwise.
    if (starts_[static_cast<std::size_t>(i)] + sizes_[static_cast<std::size_t>(i)] < local) ++i;
    return cycleBase + i;
}

// Touches only the scroll axis and leaves the other to the template. Values are written only when
// they differ, so a holder that stays put costs no writes.
void ListAdapterBase::PlaceHolder(ItemViewsHolder& h) {
    RectTransform* r = h.root.Get();
    if (r == nullptr) return;
    const bool vertical = BaseParameters().orientation == Orientation::Vertical;
    const float start = static_cast<float>(Start(h.virtualIndex_));
    const float size = ItemSize(h.ItemIndex);
    Vector2 amin = r->AnchorMin(), amax = r->AnchorMax(), pivot = r->Pivot(), pos = r->AnchoredPosition();
    const int axis = vertical ? 1 : 0;
    const float edge = vertical ? 1.0f : 0.0f;
    if (amin[axis] != edge || amax[axis] != edge) {
        amin[axis] = amax[axis] = edge;
        r->SetAnchors(amin, amax);
    }
    if (pivot[axis] != edge) {
        pivot[axis] = edge;
        r->SetPivot(pivot);
    }
    if (r->SizeDelta()[axis] != size) {
        Vector2 d = r->SizeDelta();
        d[axis] = size;
        r->SetSizeDelta(d);
    }
    // The y axis points up, so items further down have a more negative position.
    pos[axis] = vertical ? -start : start;
    if (pos != r->AnchoredPosition()) r->SetAnchoredPosition(pos);
}

namespace {
// The adapter's hooks run inside the layout: one that throws is logged with the item and the
// layout goes on, so the list never stops laying out because of one bad item.
template <typename F>
bool RunHook(const char* what, int item, F&& hook) {
    try {
        hook();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("[ui] list adapter failed to ") + what + ": item " + std::to_string(item) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("[ui] list adapter failed to ") + what + ": item " + std::to_string(item));
    }
    return false;
}

// Clears the flag on every way out of the scope, exceptions included. It has to be a named
// variable: an unnamed one would end, and clear the flag, at once.
struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};
}  // namespace

void ListAdapterBase::Bind(ItemViewsHolder& h, int itemIndex, long long virtualIndex) {
    h.ItemIndex = itemIndex;
    h.virtualIndex_ = virtualIndex;
    PlaceHolder(h);
    // The holder has its index and place before the hook runs. If the hook throws, the holder
    // still counts as bound and stays in view.
    RunHook("bind a views holder", itemIndex, [&] { UpdateHolderBase(h); });
}

// Finds the range of virtual indices that touches the viewport plus buffer and keeps the holders
// inside it. Each other index gets a holder that is leaving, an idle one or a new one, in that
// order.
void ListAdapterBase::ComputeVisibility() {
    const ListParams& p = BaseParameters();
    leaving_.clear();
    scratch_.clear();
    // An empty range; with no items it stays empty and the holders in view all go to the bin.
    long long first = 0, last = -1;
    if (count_ > 0 && Content() != nullptr) {
        const double o = ScrollOffset();
        const double lo = o - p.bufferLength;
        const double hi = o + ViewportLength() + p.bufferLength;
        first = FirstVirtualAt(p.loopItems ? lo : std::max(0.0, lo));
        if (!p.loopItems) first = std::clamp<long long>(first, 0, count_ - 1);
        last = first - 1;
        for (long long v = first; Start(v) < hi; ++v) {
            // Start clamps indices past the last item, so the loop condition alone might not end
            // the loop.
            if (!p.loopItems && v >= count_) break;
            last = v;
            // A loop shorter than the viewport still shows each item once per turn only.
            if (p.loopItems && last - first + 1 >= 4LL * count_ + 4) break;
        }
    }
    for (ItemViewsHolder* h : visible_) {
        // The index -1 set by ResetItems fails this test, which forces a new binding.
        const bool keep = h->ItemIndex >= 0 && h->virtualIndex_ >= first && h->virtualIndex_ <= last;
        (keep ? scratch_ : leaving_).push_back(h);
    }
    visible_.swap(scratch_);
    scratch_.clear();
    std::size_t kept = 0;
    for (long long v = first; v <= last; ++v) {
        // visible_ is in ascending virtual order and is rebuilt that way here, so one cursor finds
        // the kept holders.
        if (kept < visible_.size() && visible_[kept]->virtualIndex_ == v) {
            ItemViewsHolder* h = visible_[kept++];
            PlaceHolder(*h);
            scratch_.push_back(h);
            continue;
        }
        // The remainder of a negative index is negative: with 3 items, -1 gives -1, and adding 3
        // makes it 2.
        const int item = static_cast<int>(((v % count_) + count_) % count_);
        ItemViewsHolder* chosen = nullptr;
        // Holders leaving the view in this pass first: no activation change at all.
        for (std::size_t i = 0; i < leaving_.size() && chosen == nullptr; ++i) {
            if (IsRecyclableBase(*leaving_[i], item)) {
                chosen = leaving_[i];
                // Order doesn't matter in this list, so the last entry fills the hole.
                leaving_[i] = leaving_.back();
                leaving_.pop_back();
            }
        }
        for (std::size_t i = 0; i < bin_.size() && chosen == nullptr; ++i) {
            if (IsRecyclableBase(*bin_[i], item)) {
                chosen = bin_[i];
                bin_[i] = bin_.back();
                bin_.pop_back();
                if (RectTransform* r = chosen->root.Get()) r->GetGameObject().SetActive(true);
            }
        }
        if (chosen != nullptr) {
            // Comes before Bind, so the holder still carries its former index. The call further
            // down passes -1 for a holder that goes idle.
            OnBeforeRecycleOrDisableViewsHolder(*chosen, item);
        } else {
            std::unique_ptr<ItemViewsHolder> made;
            RunHook("make a views holder", item, [&] { made = CreateHolderBase(item); });
            if (!made) {
                Log::Error("[ui] list adapter made no views holder: item " + std::to_string(item));
                // The item stays blank, and the next refresh tries again because no holder covers
                // its index.
                continue;
            }
            chosen = made.get();
            holders_.push_back(std::move(made));
        }
        Bind(*chosen, item, v);
        scratch_.push_back(chosen);
    }
    visible_.swap(scratch_);
    scratch_.clear();
    // Holders that no index took are deactivated but kept for reuse.
    for (ItemViewsHolder* h : leaving_) {
        OnBeforeRecycleOrDisableViewsHolder(*h, -1);
        if (RectTransform* r = h->root.Get()) r->GetGameObject().SetActive(false);
        h->virtualIndex_ = -1;
        bin_.push_back(h);
    }
    leaving_.clear();
}

// Replaces the sizes of items in view with measured ones and lays out again. New lengths can bring
// in items that need measuring too, hence the rounds; the limit of four ends it when sizes don't
// settle.
void ListAdapterBase::SecondPass() {
    inSecondPass_ = true;
    const ClearOnExit clear{inSecondPass_};
    for (int round = 0; round < 4; ++round) {
        int changedFrom = count_;
        for (ItemViewsHolder* h : visible_) {
            if (h->ItemIndex < 0 || h->ItemIndex >= count_) continue;
            // Starts as the current size, so a measure that throws changes nothing.
            float m = sizes_[static_cast<std::size_t>(h->ItemIndex)];
            RunHook("measure an item", h->ItemIndex, [&] { m = MeasureHolderBase(*h); });
            float& size = sizes_[static_cast<std::size_t>(h->ItemIndex)];
            if (std::fabs(m - size) > 0.01f) {
                size = std::max(0.0f, m);
                changedFrom = std::min(changedFrom, h->ItemIndex);
            }
        }
        // changedFrom is the lowest changed index; count_ lies above all indices and means that
        // nothing changed.
        if (changedFrom == count_) break;
        const float before = ContentLength();
        prefixValidCount_ = std::min(prefixValidCount_, changedFrom + 1);
        UpdateContentSize();
        if (secondPassKeepEnd_) {
            RectTransform* content = Content();
            if (content != nullptr) {
                const float grown = ContentLength() - before;
                // The offset moves with the growth: 40 more length turns offset 600 into 640, and
                // the end edge stays put.
                ShiftContent(BaseParameters().orientation == Orientation::Vertical ? Vector2(0.0f, grown)
                                                                                    : Vector2(-grown, 0.0f));
            }
        }
        ComputeVisibility();
    }
}

void ListAdapterBase::RefreshVisible() {
    // Hooks may call back into here during a pass; a nested one would change the lists being
    // walked.
    if (refreshing_ || !initialized_) return;
    refreshing_ = true;
    // Whatever leaves this pass (an allocation failure), the next one must run.
    const ClearOnExit clear{refreshing_};
    WrapIfLooping();
    ComputeVisibility();
    if (secondPassRequested_) {
        secondPassRequested_ = false;
        SecondPass();
    }
}

}  // namespace engine::ui::lists
