#pragma once
// engine/ui/lists/RecycledList.h — the recycling list: long lists that keep only the items in
// view (plus a small margin) as objects and rebind them as they scroll.
//
// What it is for: a game adapter component derives ListAdapter<TParams, THolder> and answers the
// package's requests:
//   CreateViewsHolder(itemIndex)      a new views holder for an item (usually THolder::Init from
//                                     one of the parameters' item templates, under the content)
//   IsRecyclable(holder, itemIndex)   may this holder show that item (kinds of items)
//   UpdateViewsHolder(holder)         bind the holder to the item at holder.ItemIndex; may call
//                                     ScheduleSecondLayoutPass to have items in view measured
//   MeasureItem(holder)               the item's length along the scroll axis in that pass
// The package delivers begin-drag, drag and end-drag to the adapter (the adapter is a ScrollRect:
// override OnBeginDrag/OnDrag/OnEndDrag and call the base for the package's own handling).
//
// Parameters (ListParams or a derived struct, the adapter's `Parameters`): content and viewport,
// orientation, spacing and padding, item templates, the default item length before measuring,
// looping, elastic overscroll and inertia. Missing content or viewport are created. The data
// list of models (ListData<TModel>) has Count, the item at an index and ResetItems (replace all);
// replacing rebinds the items in view.
//
// Positions: the normalised position is 1 at the start (top of a vertical list, left of a
// horizontal one) and 0 at the end; outside 0..1 while pulled past an end. Item i lies at
// padding start + the lengths of the items before it + i x spacing.
//
// Ownership: holders are owned by the adapter; their root objects are children of the content,
// active while in view, inactive in the recycle bin. Holders are reused first from those leaving
// the view in the same pass, then from the bin, then made new: scrolling a list of any length
// keeps the holder count at what the viewport needs. Main thread only; the work runs inside the
// adapter's scroll callbacks and its LateUpdate.
//
// Sections: ListParams · ItemViewsHolder · ListAdapterBase · ListAdapter · ListData

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui::lists {

class ListAdapterBase;

enum class Orientation { Vertical, Horizontal };

// ---- ListParams ---------------------------------------------------------------------------

struct ListParams {
    virtual ~ListParams() = default;
    // The object the items are placed in; made under the viewport when unset.
    Ref<RectTransform> content;
    // The visible area; the adapter's own rectangle when unset.
    Ref<RectTransform> viewport;
    Orientation orientation = Orientation::Vertical;
    // Space between items and around them, in layout units.
    float spacing = 0.0f;
    RectOffset padding;
    // The item template of adapters with one kind of item (others add their own templates).
    Ref<RectTransform> itemPrefab;
    // Length of an item before it is measured; 0 takes the item template's length.
    float defaultItemSize = 0.0f;
    // Extra length beyond each edge of the viewport in which items are kept in view.
    float bufferLength = 0.0f;
    bool loopItems = false;
    // Elastic overscroll (springs back) or clamped ends.
    bool elasticMovement = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float elasticity = 0.1f;

    // Called once when the adapter starts, after the package's own set-up; override to check the
    // derived parameters' templates, calling the base.
    virtual void InitIfNeeded(ListAdapterBase& adapter);
    // False (logged with `what`) when a template is missing or less than 1 unit wide or high.
    static bool CheckTemplateSize(const RectTransform* prefab, const std::string& what);
    // Reads one key of a template's parameters object; false with `error` set when unknown/bad.
    virtual bool ReadField(const std::string& key, const nlohmann::json& value, FieldReader& reader, std::string& error);
    // Copies the parameters for Instantiate (references remapped into the copy).
    virtual void CopyFrom(const ListParams& other, const CloneMap& map);
};

// ---- ItemViewsHolder ----------------------------------------------------------------------

class ItemViewsHolder {
public:
    virtual ~ItemViewsHolder() = default;
    // The item's root object (its RectTransform).
    Ref<RectTransform> root;
    // The item this holder shows now.
    int ItemIndex = -1;

    // Makes the root from `prefab` under `parent` (local placement kept), named after the
    // template, then CollectViews. Null root (logged) when the template is missing.
    void Init(const RectTransform* prefab, RectTransform* parent, int itemIndex, bool activate = true,
              bool callCollectViews = true);
    // Finds the child views (components of the root's children); called once after Init.
    virtual void CollectViews() {}

private:
    friend class ListAdapterBase;
    long long virtualIndex_ = -1;
    bool measured_ = false;
};

// ---- ListAdapterBase ----------------------------------------------------------------------

class ListAdapterBase : public ScrollRect {
    ENGINE_COMPONENT(ListAdapterBase)
public:
    // The adapter's parameters as their base type.
    virtual ListParams& BaseParameters() = 0;
    const ListParams& BaseParameters() const { return const_cast<ListAdapterBase*>(this)->BaseParameters(); }

    bool IsInitialized() const { return initialized_; }
    int ItemsCount() const { return count_; }
    // Replaces the item count and rebinds the items in view (ListData::ResetItems calls it). The
    // scroll velocity stops unless `keepVelocity`; the start edge of the content stays put unless
    // `contentPanEndEdgeStationary`.
    virtual void ResetItems(int count, bool contentPanEndEdgeStationary = false, bool keepVelocity = false);

    // 1 at the start, 0 at the end (see the header notes).
    double GetNormalizedPosition() const;
    void SetNormalizedPosition(double normalized);
    // The scrolled distance from the start, in layout units.
    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    // Total length of the items with spacing and padding; the viewport's length.
    float ContentLength() const;
    float ViewportLength() const;

    // Scrolls at once so that the item's point at `itemPivot` (0 start .. 1 end of the item) sits
    // at `viewportOffset` (0 start .. 1 end of the viewport).
    void ScrollTo(int itemIndex, float viewportOffset = 0.0f, float itemPivot = 0.0f);
    // The same over `duration` seconds of unscaled time (ease in and out); `done` runs at the end.
    void SmoothScrollTo(int itemIndex, float duration, float viewportOffset = 0.0f, float itemPivot = 0.0f,
                        std::function<void()> done = {});
    bool IsSmoothScrolling() const { return smooth_.active; }
    void CancelSmoothScroll() { smooth_.active = false; }

    // Holders of the items in view, in item order.
    int VisibleItemsCount() const { return static_cast<int>(visible_.size()); }
    ItemViewsHolder* GetBaseItemViewsHolder(int visibleIndex) const;
    ItemViewsHolder* GetBaseItemViewsHolderIfVisible(int itemIndex) const;
    bool IsItemVisible(int itemIndex) const { return GetBaseItemViewsHolderIfVisible(itemIndex) != nullptr; }
    // Every holder made so far (in view and in the bin).
    int HolderCount() const { return static_cast<int>(holders_.size()); }
    int RecycleBinCount() const { return static_cast<int>(bin_.size()); }
    // An item's length along the axis (the default until measured) and its start position.
    float ItemSize(int itemIndex) const;
    float ItemStart(int itemIndex) const;
    // Sets an item's length; the items after it move.
    void SetItemSize(int itemIndex, float size);

    // After this pass binds its holders, the items in view are measured (MeasureItem) and the
    // list is laid out again, keeping the content's start edge (or its end edge) in place.
    void ScheduleSecondLayoutPass(bool contentPanEndEdgeStationary = false);
    // Lays out the items in view now (the package does it whenever the content moves).
    void RefreshVisible();

    // Fired with the normalised position whenever the list scrolled.
    Event<double> ScrollPositionChanged;
    // Fired after ResetItems with the old and the new count.
    Event<int, int> ItemsRefreshed;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    static void DeclareFields(FieldList<ListAdapterBase>& f);

protected:
    ListAdapterBase() = default;
    virtual std::unique_ptr<ItemViewsHolder> CreateHolderBase(int itemIndex) = 0;
    virtual bool IsRecyclableBase(ItemViewsHolder& holder, int itemIndex) = 0;
    virtual void UpdateHolderBase(ItemViewsHolder& holder) = 0;
    virtual float MeasureHolderBase(ItemViewsHolder& holder) = 0;
    // Called before a holder goes to the bin or is rebound to another item (newItemIndex -1: bin).
    virtual void OnBeforeRecycleOrDisableViewsHolder(ItemViewsHolder& holder, int newItemIndex);
    void OnPositionChanged() override;
    // The package's set-up (content, viewport, scroll settings); Start calls it once.
    void Initialize();

private:
    int Axis() const { return BaseParameters().orientation == Orientation::Vertical ? 1 : 0; }
    double Start(long long virtualIndex) const;
    void EnsurePrefix() const;
    void UpdateContentSize();
    void PlaceHolder(ItemViewsHolder& h);
    void Bind(ItemViewsHolder& h, int itemIndex, long long virtualIndex);
    void ComputeVisibility();
    void SecondPass();
    long long FirstVirtualAt(double offset) const;
    float DefaultSize() const;
    void WrapIfLooping();

    bool initialized_ = false;
    int count_ = 0;
    std::vector<float> sizes_;
    mutable std::vector<double> starts_;
    mutable int prefixValidCount_ = 0;
    std::vector<std::unique_ptr<ItemViewsHolder>> holders_;
    std::vector<ItemViewsHolder*> visible_;
    std::vector<ItemViewsHolder*> leaving_;
    std::vector<ItemViewsHolder*> bin_;
    std::vector<ItemViewsHolder*> scratch_;
    bool secondPassRequested_ = false;
    bool secondPassKeepEnd_ = false;
    bool inSecondPass_ = false;
    bool refreshing_ = false;
    struct Smooth {
        bool active = false;
        float from = 0.0f, to = 0.0f, elapsed = 0.0f, duration = 0.0f;
        std::function<void()> done;
    };
    Smooth smooth_;
};

// ---- ListAdapter --------------------------------------------------------------------------

template <typename TParams, typename THolder>
class ListAdapter : public ListAdapterBase {
    static_assert(std::is_base_of_v<ListParams, TParams>, "parameters derive from ListParams");
    static_assert(std::is_base_of_v<ItemViewsHolder, THolder>, "views holders derive from ItemViewsHolder");

public:
    TParams Parameters;
    ListParams& BaseParameters() override { return Parameters; }

    THolder* GetItemViewsHolder(int visibleIndex) const {
        return static_cast<THolder*>(GetBaseItemViewsHolder(visibleIndex));
    }
    THolder* GetItemViewsHolderIfVisible(int itemIndex) const {
        return static_cast<THolder*>(GetBaseItemViewsHolderIfVisible(itemIndex));
    }

    // Declares the parameters as the template field "Parameters" of a concrete adapter T.
    template <typename T>
    static void DeclareListFields(FieldList<T>& f) {
        f.Add("Parameters", static_cast<TParams T::*>(&ListAdapter::Parameters));
    }

protected:
    virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) = 0;
    virtual void UpdateViewsHolder(THolder& holder) = 0;
    virtual bool IsRecyclable(THolder& /*candidate*/, int /*itemIndex*/) { return true; }
    // Default: the holder's root length along the axis as it is.
    virtual float MeasureItem(THolder& holder) {
        RectTransform* r = holder.root.Get();
        if (r == nullptr) return ItemSize(holder.ItemIndex);
        return Parameters.orientation == Orientation::Vertical ? r->GetRect().height : r->GetRect().width;
    }

private:
    std::unique_ptr<ItemViewsHolder> CreateHolderBase(int itemIndex) final { return CreateViewsHolder(itemIndex); }
    bool IsRecyclableBase(ItemViewsHolder& h, int itemIndex) final { return IsRecyclable(static_cast<THolder&>(h), itemIndex); }
    void UpdateHolderBase(ItemViewsHolder& h) final { UpdateViewsHolder(static_cast<THolder&>(h)); }
    float MeasureHolderBase(ItemViewsHolder& h) final { return MeasureItem(static_cast<THolder&>(h)); }
};

// ---- ListData -----------------------------------------------------------------------------

// The models shown by an adapter; replacing them tells the adapter.
template <typename TModel>
class ListData {
public:
    // `keepVelocityOnCountChange`: a replacement that changes the count keeps the scroll velocity.
    explicit ListData(ListAdapterBase& adapter, bool keepVelocityOnCountChange = false)
        : adapter_(&adapter), keepVelocity_(keepVelocityOnCountChange) {}

    int Count() const { return static_cast<int>(items_.size()); }
    // The model at an index (null when out of range).
    TModel* Get(int index) const {
        return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].get() : nullptr;
    }
    TModel* operator[](int index) const { return Get(index); }
    const std::vector<std::shared_ptr<TModel>>& Items() const { return items_; }
    // Replaces every model and rebinds the items in view.
    void ResetItems(std::vector<std::shared_ptr<TModel>> items, bool contentPanEndEdgeStationary = false) {
        const bool countChanged = items.size() != items_.size();
        items_ = std::move(items);
        if (ListAdapterBase* a = adapter_.Get()) a->ResetItems(Count(), contentPanEndEdgeStationary, keepVelocity_ && countChanged);
    }

private:
    Ref<ListAdapterBase> adapter_;
    bool keepVelocity_ = false;
    std::vector<std::shared_ptr<TModel>> items_;
};

}  // namespace engine::ui::lists

namespace engine {

// Parameters in templates: an object of keys, each read by ListParams::ReadField.
template <typename P>
struct FieldTraits<P, std::enable_if_t<std::is_base_of_v<ui::lists::ListParams, P>>> {
    static const char* Name() { return "list parameters"; }
    static void Copy(P& dst, const P& src, const CloneMap& map) { dst.CopyFrom(src, map); }
    static bool Read(P& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        if (!j.is_object()) {
            error = "expected the list parameters as an object";
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!dst.ReadField(it.key(), it.value(), reader, error)) {
                error = it.key() + ": " + error;
                return false;
            }
        }
        return true;
    }
};

}  // namespace engine
