/*
 * Finds and configures the scene parts of a scroll view, and does the work that does not depend on
 * the item class. Initialize looks up the content and scroll objects, lets an existing layout
 * group decide the style or adds the group the style asks for, then sets scroll axes and size
 * fitting to suit. The setters act on the references it stored and do nothing while their part is
 * missing. The helpers in scroll_view_detail serve the header's template, which matches child
 * names against the item's class name.
 */
#include "src/ui/lists/UIScrollView.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>

#include "engine/anim/Tween.h"
#include "src/ui/lists/ListStrings.h"

namespace ui::lists {

namespace scroll_view_detail {

// The order of the two cuts matters: "ui::Box<ui::Star>" becomes "ui::Box" and then "Box", whereas
// cutting at the last scope first would leave "Star>". If demangling fails, the raw type name is
// used.
std::string SimpleClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled != nullptr ? std::string(demangled) : std::string(type.name());
    // The demangler allocates with malloc, so the buffer is released with free, which also accepts
    // the null of a failed call.
    std::free(demangled);
    // Drop template arguments, then everything up to the last scope separator.
    if (const auto open = full.find('<'); open != std::string::npos) full.erase(open);
    if (const auto scope = full.rfind("::"); scope != std::string::npos) full.erase(0, scope + 2);
    return full;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast keeps bytes above 127 from reaching tolower as negative values, which is
        // undefined behaviour.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

namespace {
bool IsNameWithSuffix(std::string_view child, std::string_view className) {
    return SameIgnoringCase(child, std::string(className) + std::string(str::kScrollViewReuseSuffix));
}
}  // namespace

// For the class StarItem a child named "MyStarItem" passes here, but not in StrictMatch.
bool LooseMatch(std::string_view child, std::string_view className) {
    return child.find(className) != std::string_view::npos || IsNameWithSuffix(child, className);
}

// "staritem" passes for StarItem, since case is ignored, but the whole name has to fit.
bool StrictMatch(std::string_view child, std::string_view className) {
    return SameIgnoringCase(child, className) || IsNameWithSuffix(child, className);
}

// Destroys only the scene object. The item itself belongs to the view's container, so callers
// erase it separately.
void DestroyObjectOf(const UIElementBase* item) {
    if (item != nullptr && item->SelfObject() != nullptr) engine::Destroy(item->SelfObject());
}

// Store calls this before inserting, so the entry already under the key stays untouched.
void ThrowDuplicateKey(const std::string& key) {
    throw core::InvalidOperation(std::string(str::kScrollViewDuplicateKey) + key);
}

}  // namespace scroll_view_detail

namespace {

// Compares the exact class, so a derived group does not count. The null test comes first because
// typeid on a null pointer's target throws.
template <typename Group>
bool IsExactly(const engine::ui::LayoutGroup* group) {
    return group != nullptr && typeid(*group) == typeid(Group);
}

[[noreturn]] void ThrowWrongGroup() { throw core::InvalidOperation(std::string(str::kScrollViewWrongGroup)); }

}  // namespace

std::string_view UIScrollViewBase::PrefabName() const { return str::kScrollViewPrefab; }

bool UIScrollViewBase::Initialize() {
    UIElementBase::Initialize();
    mItemList = Control(str::kScrollViewContent);
    if (engine::GameObject* scroll = Control(str::kScrollViewScroll); scroll != nullptr) {
        mScrollRect = scroll->GetComponent<engine::ui::ScrollRect>();
    }
    engine::GameObject* content = mItemList.Get();
    // A view without content still counts as initialised; its layout, fitter and rectangle
    // references stay empty.
    if (content == nullptr) return true;

    engine::ui::LayoutGroup* group = content->GetComponent<engine::ui::LayoutGroup>();
    if (group != nullptr) {
        // A group already on the content overrides the constructor's style. One of another or a
        // derived class leaves the style as it was, and row or column spacing calls then throw.
        if (IsExactly<engine::ui::VerticalLayoutGroup>(group)) mStyle = UIScrollViewStyle::vertical;
        else if (IsExactly<engine::ui::HorizontalLayoutGroup>(group)) mStyle = UIScrollViewStyle::horizontal;
        else if (IsExactly<engine::ui::GridLayoutGroup>(group)) mStyle = UIScrollViewStyle::grid;
    } else if (mStyle == UIScrollViewStyle::grid) {
        group = content->AddComponent<engine::ui::GridLayoutGroup>();
    } else {
        engine::ui::HorizontalOrVerticalLayoutGroup* line = nullptr;
        if (mStyle == UIScrollViewStyle::horizontal) line = content->AddComponent<engine::ui::HorizontalLayoutGroup>();
        else line = content->AddComponent<engine::ui::VerticalLayoutGroup>();
        // Only a group added here is told to stretch its children; one from the template keeps its
        // own settings.
        line->SetChildForceExpandWidth(true);
        line->SetChildForceExpandHeight(true);
        group = line;
    }
    mLayoutGroup = group;

    // Scrolling is locked to the style's axis. A grid keeps whatever the scroll rectangle was set
    // to.
    if (mScrollRect) {
        if (mStyle == UIScrollViewStyle::horizontal) {
            mScrollRect->SetHorizontal(true);
            mScrollRect->SetVertical(false);
        } else if (mStyle == UIScrollViewStyle::vertical) {
            mScrollRect->SetHorizontal(false);
            mScrollRect->SetVertical(true);
        }
    }
    mSizeFitter = content->GetComponent<engine::ui::ContentSizeFitter>();
    // Fitting both axes to the preferred size lets the content grow with its items, and the scroll
    // range with it.
    if (mSizeFitter) {
        mSizeFitter->SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
        mSizeFitter->SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    }
    mItemListRect = dynamic_cast<engine::ui::RectTransform*>(&content->GetTransform());
    if (mItemListRect) mItemListRect->SetAnchoredPosition({0.0f, 0.0f});
    return true;
}

void UIScrollViewBase::Roll(float pos, float duration, std::function<void()> done) {
    if (!mScrollRect) {
        // Completion runs at once here, so a caller waiting for it is not left hanging.
        if (done) done();
        return;
    }
    // The callbacks hold their own reference instead of this, so the tween may outlast the view.
    // Once the scroll rectangle is gone, reads give 0 and writes do nothing.
    engine::Ref<engine::ui::ScrollRect> area = mScrollRect;
    auto tween = engine::Tweens::To<float>([area] { return area ? area->VerticalNormalizedPosition() : 0.0f; },
                                           [area](const float& v) {
                                               if (area) area->SetVerticalNormalizedPosition(v);
                                           },
                                           pos, duration);
    tween->SetTarget(area.Get());
    if (done) tween->OnComplete(std::move(done));
}

// Unlike IsExactly, the cast accepts classes derived from the grid group. A missing group throws
// too.
engine::ui::GridLayoutGroup& UIScrollViewBase::GridGroup() const {
    auto* grid = dynamic_cast<engine::ui::GridLayoutGroup*>(mLayoutGroup.Get());
    if (grid == nullptr) ThrowWrongGroup();
    return *grid;
}

// A row uses only x, a column only y, a grid both: (10, 4) spaces a row by 10 and a column by 4. A
// group that does not fit the style throws.
void UIScrollViewBase::SetElementSpacing(engine::Vector2 space) {
    engine::ui::LayoutGroup* group = mLayoutGroup.Get();
    if (group == nullptr) return;
    switch (mStyle) {
        case UIScrollViewStyle::horizontal:
            if (!IsExactly<engine::ui::HorizontalLayoutGroup>(group)) ThrowWrongGroup();
            static_cast<engine::ui::HorizontalLayoutGroup*>(group)->SetSpacing(space.x);
            break;
        case UIScrollViewStyle::vertical:
            if (!IsExactly<engine::ui::VerticalLayoutGroup>(group)) ThrowWrongGroup();
            static_cast<engine::ui::VerticalLayoutGroup*>(group)->SetSpacing(space.y);
            break;
        case UIScrollViewStyle::grid:
            GridGroup().SetSpacing(space);
            break;
    }
}

void UIScrollViewBase::SetPadding(engine::Vector4 padding) {
    if (!mLayoutGroup) return;
    // The fraction is cut towards zero: 7.9 becomes 7 and -1.5 becomes -1.
    mLayoutGroup->SetPadding(engine::ui::RectOffset{static_cast<int>(padding.x), static_cast<int>(padding.y),
                                                    static_cast<int>(padding.z), static_cast<int>(padding.w)});
}

void UIScrollViewBase::SetConstraint(engine::ui::GridLayoutGroup::Constraint constraint, int count) {
    // Rows and columns have no constraint, so the call is ignored there instead of throwing.
    if (mStyle != UIScrollViewStyle::grid || !mLayoutGroup) return;
    engine::ui::GridLayoutGroup& grid = GridGroup();
    grid.SetConstraint(constraint);
    grid.SetConstraintCount(count);
}

void UIScrollViewBase::SetAnchoredPos(engine::Vector2 pos) {
    if (mItemListRect) mItemListRect->SetAnchoredPosition(pos);
}

// With the fitter off, additions do not resize the content one by one; its size stays stale until
// EndUpdate.
void UIScrollViewBase::BeginUpdate() {
    if (mSizeFitter) mSizeFitter->SetEnabled(false);
}

// Pairs are not counted: in nested use the first EndUpdate already turns the fitter back on.
void UIScrollViewBase::EndUpdate() {
    if (mSizeFitter) mSizeFitter->SetEnabled(true);
}

}  // namespace ui::lists
