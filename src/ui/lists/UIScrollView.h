#pragma once
// src/ui/lists/UIScrollView.h — an interface element that holds interface elements of one class
// `T` as children of a scroll rectangle's content object, laid out in a row, a column or a grid.
// Nothing is recycled: every item has its own scene object until it is removed.
//
//     ui::lists::UIScrollView<StarItem> stars(parent);            // from the container's template
//     stars.AddItem(std::any(3));                                  // a new StarItem under the content
//     stars.AddItems(values);                                      // reuses children named StarItem
//     stars.AddItem(std::any(4), std::in_place, colour, size);     // through StarItem(colour, size)
//
// The container's template holds the content object and the object carrying the scroll
// rectangle, found by fixed child names. Items live in order (list mode) or by the name of their
// scene object (keyed mode, `bUseKey`, set before adding). A duplicate key throws
// core::InvalidOperation; the item's scene object stays where it is. `Roll` tweens the vertical
// normalised position whatever the style, and runs its completion at once without a scroll
// rectangle. Main thread only.

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/InvalidOperation.h"
#include "src/ui/UIElementBase.h"

namespace ui::lists {

enum class UIScrollViewStyle : int { horizontal = 0, vertical = 1, grid = 2 };

namespace scroll_view_detail {
// The class's own name: no namespaces, no template arguments.
std::string SimpleClassName(const std::type_info& type);
// The name contains the class name (case counts) or is the class name and the reuse suffix
// (case ignored).
bool LooseMatch(std::string_view child, std::string_view className);
// The name is the class name, or it and the reuse suffix, case ignored.
bool StrictMatch(std::string_view child, std::string_view className);
bool SameIgnoringCase(std::string_view a, std::string_view b);
void DestroyObjectOf(const UIElementBase* item);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);
}  // namespace scroll_view_detail

// What does not depend on the item class: finding the parts, layout settings, rolling.
class UIScrollViewBase : public UIElementBase {
public:
    std::string_view PrefabName() const override;
    bool Initialize() override;

    // Tweens the vertical normalised position to `pos` over `duration` seconds, then `done`.
    virtual void Roll(float pos, float duration, std::function<void()> done);

    void SetElementSpacing(engine::Vector2 space);
    // Left = x, right = y, top = z, bottom = w, each truncated.
    void SetPadding(engine::Vector4 padding);
    void SetConstraint(engine::ui::GridLayoutGroup::Constraint constraint, int count);
    void SetAnchoredPos(engine::Vector2 pos);
    // Many additions under one re-fit of the content size.
    void BeginUpdate();
    void EndUpdate();

    UIScrollViewStyle Style() const { return mStyle; }
    engine::ui::ScrollRect* scrollRect() const { return mScrollRect.Get(); }
    engine::GameObject* itemList() const { return mItemList.Get(); }

protected:
    explicit UIScrollViewBase(UIScrollViewStyle style) : mStyle(style) {}
    // The grid group the grid style needs; throws when the content carries another kind.
    engine::ui::GridLayoutGroup& GridGroup() const;
    static bool WorthSizing(engine::Vector2 size) { return size.x * size.x + size.y * size.y >= 9.99999944e-11f; }

    UIScrollViewStyle mStyle = UIScrollViewStyle::vertical;
    engine::Ref<engine::ui::ScrollRect> mScrollRect;
    engine::Ref<engine::GameObject> mItemList;
    engine::Ref<engine::ui::RectTransform> mItemListRect;
    engine::Ref<engine::ui::LayoutGroup> mLayoutGroup;
    engine::Ref<engine::ui::ContentSizeFitter> mSizeFitter;
    engine::Vector2 mElementSize{0.0f, 0.0f};
};

template <typename T>
class UIScrollView : public UIScrollViewBase {
    static_assert(std::is_base_of_v<UIElementBase, T>, "the items of a scroll view are interface elements");

public:
    // From the container's template under `parent`.
    explicit UIScrollView(engine::GameObject* parent, UIScrollViewStyle style = UIScrollViewStyle::vertical)
        : UIScrollViewBase(style) {
        Construct(parent, {});
    }
    // Takes over `object` (style vertical unless its content says otherwise).
    UIScrollView(engine::GameObject* object, engine::GameObject* parent) : UIScrollViewBase(UIScrollViewStyle::vertical) {
        Construct(object, parent, {});
    }

    bool bUseKey = false;

    bool IsWaitingRequestReturn() const override {
        for (const auto& item : mItems) {
            if (item->IsWaitingRequestReturn()) return true;
        }
        return false;
    }

    // ---- Adding ------------------------------------------------------------------------------
    virtual T* AddItem(std::any data) { return AddItem(std::move(data), std::string_view{}); }
    // A new item from its own template under the content object, named `name` when given.
    virtual T* AddItem(std::any data, std::string_view name) {
        std::unique_ptr<T> item = UIElementBase::Create<T>(itemList(), name);
        if (item == nullptr) return nullptr;
        return AddItem(std::move(item), std::move(data));
    }
    virtual T* AddItem(std::any data, engine::GameObject* object, engine::GameObject* parent) {
        return AddItem(std::move(data), object, parent, std::string_view{});
    }
    // Takes over `object` under `parent` (the element base's attach rules).
    virtual T* AddItem(std::any data, engine::GameObject* object, engine::GameObject* parent, std::string_view name) {
        std::unique_ptr<T> item = UIElementBase::Take<T>(object, parent, name);
        item->SetData(std::move(data));
        T* stored = Store(std::move(item));
        ApplyElementSize(*stored);
        return stored;
    }
    // Without a content object the item's scene object is destroyed and nothing is stored.
    virtual T* AddItem(std::unique_ptr<T> item, std::any data) {
        if (item == nullptr) return nullptr;
        if (itemList() == nullptr) {
            scroll_view_detail::DestroyObjectOf(item.get());
            return nullptr;
        }
        item->SetData(std::move(data));
        if (engine::GameObject* object = item->SelfObject(); object != nullptr) {
            engine::Transform& t = object->GetTransform();
            if (t.Parent() != &itemList()->GetTransform()) t.SetParent(&itemList()->GetTransform(), true);
        }
        T* stored = Store(std::move(item));
        ApplyElementSize(*stored);
        return stored;
    }
    // Through T's constructor taking `args`; no element size is applied.
    template <typename... Args>
    T* AddItem(std::any data, std::in_place_t, Args&&... args) {
        static_assert(std::is_constructible_v<T, Args&&...>, "the item class has no constructor for these arguments");
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        item->SetData(std::move(data));
        return Store(std::move(item));
    }

    // One slot per entry; the content's child i is reused when named after T, a child named
    // otherwise leaves its slot empty, entries past the children get new items.
    virtual std::vector<T*> AddItems(const std::vector<std::any>& data) {
        return AddEach(data, true, &scroll_view_detail::LooseMatch);
    }
    // The same with a strict name match, and only when `findExistObject`.
    virtual std::vector<T*> AddItems(const std::vector<std::any>& data, bool findExistObject) {
        return AddEach(data, findExistObject, &scroll_view_detail::StrictMatch);
    }
    // Every item through the same constructor arguments.
    template <typename... Args>
    std::vector<T*> AddItems(const std::vector<std::any>& data, std::in_place_t, const Args&... args) {
        std::vector<T*> out;
        out.reserve(data.size());
        for (const std::any& entry : data) out.push_back(AddItem(entry, std::in_place, args...));
        return out;
    }

    // ---- Removing ----------------------------------------------------------------------------
    // List mode: the object is destroyed either way; the answer says whether it was listed.
    // Keyed mode: false and nothing changed when its name holds no entry of this item.
    virtual bool Remove(T* item) {
        if (item == nullptr) return false;
        if (bUseKey) {
            engine::GameObject* object = item->SelfObject();
            if (object == nullptr) return false;
            auto it = mKeyedItems.find(object->Name());
            if (it == mKeyedItems.end() || it->second.get() != item) return false;
            scroll_view_detail::DestroyObjectOf(item);
            mKeyedItems.erase(it);
            return true;
        }
        scroll_view_detail::DestroyObjectOf(item);
        const int index = IndexOf(item);
        if (index < 0) return false;
        mItems.erase(mItems.begin() + index);
        return true;
    }
    // Keyed: the entry under the name. Listed: the first item of that name, case ignored.
    virtual bool Remove(std::string_view name) {
        if (name.empty()) return false;
        if (bUseKey) {
            auto it = mKeyedItems.find(name);
            if (it == mKeyedItems.end()) return false;
            scroll_view_detail::DestroyObjectOf(it->second.get());
            mKeyedItems.erase(it);
            return true;
        }
        for (auto it = mItems.begin(); it != mItems.end(); ++it) {
            engine::GameObject* object = (*it)->SelfObject();
            if (object != nullptr && scroll_view_detail::SameIgnoringCase(object->Name(), name)) {
                scroll_view_detail::DestroyObjectOf(it->get());
                mItems.erase(it);
                return true;
            }
        }
        return false;
    }
    // List mode only; `pos` must be a valid index (std::out_of_range otherwise).
    virtual void RemoveAt(int pos) {
        if (bUseKey) return;
        T* item = mItems.at(static_cast<std::size_t>(pos)).get();
        scroll_view_detail::DestroyObjectOf(item);
        mItems.erase(mItems.begin() + pos);
    }
    // The run from pos + offset; a count of 0 is the rest of the list. List mode only.
    virtual void RemoveRange(int pos, int offset, int count) {
        if (bUseKey) return;
        const int size = static_cast<int>(mItems.size());
        const int p = pos + offset;
        if (count == 0) count = size - p;
        if (p < 0 || p >= size) return;
        if (count < 0) count = 0;
        if (count > size - p) count = size - p;
        for (int i = p; i < p + count; ++i) scroll_view_detail::DestroyObjectOf(mItems[static_cast<std::size_t>(i)].get());
        mItems.erase(mItems.begin() + p, mItems.begin() + p + count);
    }
    virtual void RemoveRange(T* start, int offset, int count) { RemoveRange(IndexOf(start), offset, count); }
    virtual void RemoveRange(T* start, int offset) { RemoveRange(start, offset, 0); }
    virtual void RemoveRange(T* start) { RemoveRange(start, 0, 0); }
    // Every child of the content object goes, items or not.
    virtual void Clear() {
        std::vector<engine::Ref<engine::GameObject>> children;
        if (engine::GameObject* content = itemList(); content != nullptr) {
            engine::Transform& t = content->GetTransform();
            for (int i = 0; i < t.ChildCount(); ++i) children.emplace_back(&t.GetChild(i)->GetGameObject());
        }
        if (bUseKey) mKeyedItems.clear();
        else mItems.clear();
        if (engine::GameObject* content = itemList(); content != nullptr) content->GetTransform().DetachChildren();
        for (const auto& child : children) engine::Destroy(child);
    }

    // ---- Reading -----------------------------------------------------------------------------
    int ItemCount() const { return static_cast<int>(bUseKey ? mKeyedItems.size() : mItems.size()); }
    // List order, or the keys' order in keyed mode.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        if (bUseKey) {
            for (const auto& [key, item] : mKeyedItems) out.push_back(item.get());
        } else {
            for (const auto& item : mItems) out.push_back(item.get());
        }
        return out;
    }
    // The list index, −1 when absent (always in keyed mode).
    int IndexOf(const T* item) const {
        if (bUseKey) return -1;
        for (std::size_t i = 0; i < mItems.size(); ++i) {
            if (mItems[i].get() == item) return static_cast<int>(i);
        }
        return -1;
    }
    // Keyed: the entry under the name. Listed: the first item of exactly that name.
    T* GetItem(std::string_view name) const {
        if (bUseKey) {
            auto it = mKeyedItems.find(name);
            return it == mKeyedItems.end() ? nullptr : it->second.get();
        }
        for (const auto& item : mItems) {
            if (item->SelfObject() != nullptr && item->SelfObject()->Name() == name) return item.get();
        }
        return nullptr;
    }

    // Every listed item takes the size; (0, 0) leaves later items at their own size. Nothing
    // without a layout group.
    void SetElementSize(engine::Vector2 size) {
        if (!mLayoutGroup) return;
        mElementSize = size;
        for (const auto& item : mItems) item->SetSize(size);
        if (mStyle == UIScrollViewStyle::grid) GridGroup().SetCellSize(size);
    }

private:
    T* Store(std::unique_ptr<T> item) {
        T* raw = item.get();
        if (bUseKey) {
            std::string key = raw->SelfObject() != nullptr ? raw->SelfObject()->Name() : std::string();
            if (mKeyedItems.contains(key)) scroll_view_detail::ThrowDuplicateKey(key);
            mKeyedItems.emplace(std::move(key), std::move(item));
        } else {
            mItems.push_back(std::move(item));
        }
        return raw;
    }
    void ApplyElementSize(T& item) const {
        if (WorthSizing(mElementSize)) item.SetSize(mElementSize);
    }
    std::vector<T*> AddEach(const std::vector<std::any>& data, bool reuse,
                            bool (*matches)(std::string_view, std::string_view)) {
        static const std::string className = scroll_view_detail::SimpleClassName(typeid(T));
        std::vector<T*> out(data.size(), nullptr);
        for (std::size_t i = 0; i < data.size(); ++i) {
            engine::GameObject* content = itemList();
            const int childCount = content != nullptr ? content->GetTransform().ChildCount() : 0;
            if (!reuse || static_cast<int>(i) >= childCount) {
                out[i] = AddItem(data[i]);
                continue;
            }
            engine::GameObject& child = content->GetTransform().GetChild(static_cast<int>(i))->GetGameObject();
            if (matches(child.Name(), className)) out[i] = AddItem(data[i], &child, nullptr);
        }
        return out;
    }

    std::vector<std::unique_ptr<T>> mItems;
    std::map<std::string, std::unique_ptr<T>, std::less<>> mKeyedItems;
};

}  // namespace ui::lists
