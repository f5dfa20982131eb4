#pragma once
// src/ui/lists/ListCommon.h — what the game's list adapters share: the kinds of their entry
// models, the moving top band of the song, level and challenge lists, and the group fader.
//
// Model kinds: every model class declares `static constexpr ModelKind Kind{"Name"}` and passes it
// up to its base when made, so a model's CachedType is its most-derived kind; kinds are told
// apart by identity, never by derivation.
//
// The band: a rectangle (`rts`) whose height grows while the player drags a list upwards, with a
// header (`moveRts`) and further rectangles that shift with it, within a top margin of free
// screen; a downward drag at the list's top shrinks it again, and the end of a drag snaps it back
// to rest when its top edge would pass below its rest position. Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/lists/RecycledList.h"
#include "src/core/InvalidOperation.h"

namespace ui::lists {

struct ModelKind {
    std::string_view name;
};

// The base of entry models: the kind is fixed when the model is made.
class KindedModel {
public:
    virtual ~KindedModel() = default;
    const ModelKind& CachedType() const { return *kind_; }
    // True only for exactly that kind.
    bool Is(const ModelKind& kind) const { return kind_ == &kind; }

protected:
    explicit KindedModel(const ModelKind& kind) : kind_(&kind) {}

private:
    const ModelKind* kind_;
};

// Throws core::InvalidOperation naming the kind that no holder presents.
[[noreturn]] void ThrowNoHolderFor(const ModelKind& kind);
void LogNoHolder(const core::InvalidOperation& error);

// The create-holder hook's answer: what `make` builds, or none (logged) when it throws
// core::InvalidOperation for a kind without a holder; the package then skips the entry.
template <typename F>
auto HolderOrNone(F&& make) -> decltype(make()) {
    try {
        return make();
    } catch (const core::InvalidOperation& e) {
        LogNoHolder(e);
        return nullptr;
    }
}

enum class MoveDirection : int { Null = 0, Up = 1, Down = 2 };

// One call's view of an adapter's band fields (pointers into the adapter).
struct TopBand {
    engine::ui::RectTransform* rts = nullptr;
    engine::ui::RectTransform* moveRts = nullptr;
    const std::vector<engine::Ref<engine::ui::RectTransform>>* additions = nullptr;
    float moveOffsetTop = 0.0f;
    float restTopSpace = 0.0f;
    float* moveOffset = nullptr;
    MoveDirection* lastDirection = nullptr;
    const std::function<void()>* dragAction = nullptr;
    // Told false when growth reaches the margin, true when a downward step shrinks the band.
    const std::function<void(bool)>* changePosAction = nullptr;
    // The list's normalised position (1 at its top).
    double normalized = 1.0;

    // Screen height − rest gap − the band's current height.
    float FreeSpace() const;
    // The vertical offset of the band's top edge from its anchors.
    float TopOffset() const;
    // The band's displacement as its vertical size delta.
    float Height() const;
    void Shift(float y) const;
    void Move(float value) const;
    void DragContent(float delta) const;
    bool TryResetMove(float delta) const;
};

// Screen height − the heights of the rectangles given (absent ones count 0).
float RestTopSpace(const engine::ui::RectTransform* rts, const engine::ui::RectTransform* other);

// Opacity 1, interactable and catching the pointer, or 0 and neither; nothing without a fader.
void ShowFader(engine::ui::CanvasGroup* fader, bool shown);

// An item template field of a list's parameters, read from a list's template: a reference inside
// that file, or the path of a template file of its own ("Prefabs/UI/Items/SongItem"), whose root
// becomes the item template; `loaded` keeps such files loaded as long as the parameters.
using LoadedTemplates = std::vector<std::shared_ptr<engine::Template>>;
bool ReadItemTemplate(engine::Ref<engine::ui::RectTransform>& dst, LoadedTemplates& loaded, const nlohmann::json& value,
                      engine::FieldReader& reader, std::string& error);

// Parameters whose own fields are item templates: `Self::Templates()` lists each template's key
// and member; each is read from its key (a reference or a template file, ReadItemTemplate),
// copied with the parameters and size-checked when the list starts. `Self::OptionalTemplates()`,
// where declared, lists templates that only some lists carry: checked only when set.
template <typename Self, typename Base = engine::ui::lists::ListParams>
struct TemplateParams : Base {
    using Slot = std::pair<std::string_view, engine::Ref<engine::ui::RectTransform> Self::*>;
    void InitIfNeeded(engine::ui::lists::ListAdapterBase& adapter) override {
        Base::InitIfNeeded(adapter);
        ForEachSlot([&](const Slot& slot, bool optional) {
            const auto* prefab = (self().*slot.second).Get();
            if (!optional || prefab != nullptr) Base::CheckTemplateSize(prefab, std::string(slot.first));
        });
    }
    bool ReadField(const std::string& key, const nlohmann::json& value, engine::FieldReader& reader, std::string& error) override {
        const Slot* found = nullptr;
        ForEachSlot([&](const Slot& slot, bool) {
            if (key == slot.first) found = &slot;
        });
        if (found != nullptr) return ReadItemTemplate(self().*found->second, loadedTemplates_, value, reader, error);
        return Base::ReadField(key, value, reader, error);
    }
    void CopyFrom(const engine::ui::lists::ListParams& other, const engine::CloneMap& map) override {
        Base::CopyFrom(other, map);
        const auto* o = dynamic_cast<const Self*>(&other);
        if (o == nullptr) return;
        ForEachSlot([&](const Slot& slot, bool) {
            engine::FieldTraits<engine::Ref<engine::ui::RectTransform>>::Copy(self().*slot.second, o->*slot.second, map);
        });
        loadedTemplates_ = o->loadedTemplates_;
    }

protected:
    LoadedTemplates loadedTemplates_;

private:
    Self& self() { return static_cast<Self&>(*this); }
    template <typename F>
    static void ForEachSlot(F&& f) {
        static const auto required = Self::Templates();
        for (const Slot& slot : required) f(slot, false);
        if constexpr (requires { Self::OptionalTemplates(); }) {
            static const auto optional = Self::OptionalTemplates();
            for (const Slot& slot : optional) f(slot, true);
        }
    }
};

// A downward drag step while the list stands exactly at its top goes on to the outer list.
inline bool ForwardsDown(float deltaY, double normalized) { return deltaY < 0.0f && normalized == 1.0; }

}  // namespace ui::lists
