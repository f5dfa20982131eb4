/*
 * Loads item templates for list parameters and moves the top band during a drag. DragContent takes
 * each drag step: growth goes through Move, which stops at the margin, while shrinking works on
 * the current sizes directly. TopBand holds only pointers, so its const methods still change the
 * adapter's moveOffset and lastDirection, and both must be set before a drag. Rectangles and
 * callbacks may be absent.
 */
#include "src/ui/lists/ListCommon.h"

#include <string>

#include "engine/core/GameObject.h"

#include "engine/scene3d/Screen.h"
#include "src/core/GameLog.h"
#include "src/ui/lists/ListStrings.h"

namespace ui::lists {

void ThrowNoHolderFor(const ModelKind& kind) {
    throw core::InvalidOperation(std::string(str::kNoHolderForKind) + std::string(kind.name));
}

void LogNoHolder(const core::InvalidOperation& error) { core::GameLog::Error(error.what()); }

// A string is loaded as a template file; any other value is read as an ordinary reference. When
// the file can't be used, dst and loaded stay untouched and error says why, keeping the loader's
// own message if there is one.
bool ReadItemTemplate(engine::Ref<engine::ui::RectTransform>& dst, LoadedTemplates& loaded, const nlohmann::json& value,
                      engine::FieldReader& reader, std::string& error) {
    if (!value.is_string()) return engine::FieldTraits<engine::Ref<engine::ui::RectTransform>>::Read(dst, value, reader, error);
    std::shared_ptr<engine::Asset> asset = reader.LoadAsset(value.get<std::string>(), engine::Template::StaticKind(), error);
    auto file = std::dynamic_pointer_cast<engine::Template>(asset);
    if (!file) {
        if (error.empty()) error = "not a template";
        return false;
    }
    engine::GameObject* root = file->Root();
    auto* rect = root != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&root->GetTransform()) : nullptr;
    if (rect == nullptr) {
        error = std::string(str::kItemTemplateNotRect);
        return false;
    }
    dst = rect;
    loaded.push_back(std::move(file));
    return true;
}

namespace {
float HeightOf(const engine::ui::RectTransform* r) { return r != nullptr ? r->GetRect().height : 0.0f; }
}  // namespace

float RestTopSpace(const engine::ui::RectTransform* rts, const engine::ui::RectTransform* other) {
    return static_cast<float>(engine::Screen::Height()) - HeightOf(rts) - HeightOf(other);
}

void ShowFader(engine::ui::CanvasGroup* fader, bool shown) {
    if (fader == nullptr) return;
    fader->SetAlpha(shown ? 1.0f : 0.0f);
    fader->SetInteractable(shown);
    fader->SetBlocksRaycasts(shown);
}

float TopBand::FreeSpace() const { return static_cast<float>(engine::Screen::Height()) - restTopSpace - HeightOf(rts); }
float TopBand::TopOffset() const { return rts != nullptr ? rts->OffsetMax().y : 0.0f; }
float TopBand::Height() const { return rts != nullptr ? rts->SizeDelta().y : 0.0f; }

void TopBand::Shift(float y) const {
    if (moveRts != nullptr) moveRts->SetAnchoredPosition({0.0f, y});
    if (additions == nullptr) return;
    for (const auto& r : *additions) {
        if (engine::ui::RectTransform* a = r.Get()) a->SetAnchoredPosition({0.0f, y});
    }
}

void TopBand::Move(float value) const {
    if (rts == nullptr) return;
    rts->SetSizeDelta({0.0f, value});
    Shift(value);
    if (dragAction != nullptr && *dragAction) (*dragAction)();
    const float free = FreeSpace();
    // A step that meets the limit hits it as much as one that passes it.
    if (free <= moveOffsetTop) {
        value -= moveOffsetTop - free;
        rts->SetSizeDelta({0.0f, value});
        if (changePosAction != nullptr && *changePosAction) (*changePosAction)(false);
        Shift(value);
    }
}

// Resets only if the step would carry the top edge below rest: from an offset of 30, a step of -40
// resets, while -30 lands exactly on 0 and changes nothing.
bool TopBand::TryResetMove(float delta) const {
    if (rts == nullptr || TopOffset() + delta >= 0.0f) return false;
    *moveOffset = 0.0f;
    rts->SetSizeDelta({0.0f, 0.0f});
    Shift(0.0f);
    if (dragAction != nullptr && *dragAction) (*dragAction)();
    return true;
}

void TopBand::DragContent(float delta) const {
    if (rts == nullptr) return;
    if (delta > 0.0f && FreeSpace() > moveOffsetTop) {
        *moveOffset += delta;
        Move(*moveOffset);
        // On the first upward step after a downward one, moveOffset is taken anew from the band's
        // real height, which Move may just have cut at the margin.
        if (*lastDirection == MoveDirection::Down) {
            TryResetMove(delta);
            *moveOffset = Height();
        }
        *lastDirection = MoveDirection::Up;
        return;
    }
    // Upward steps at the margin end here too, as do downward ones when the band is already at
    // rest.
    if (delta >= 0.0f || TopOffset() <= 0.0f) return;
    *moveOffset += delta;
    // While the list is still below its top, the step goes into moveOffset but the band keeps its
    // height.
    if (normalized < 1.0) return;
    if (TopOffset() + delta < 0.0f) {
        // Past the top nothing moves, and the gesture's offset takes the step a second time: a
        // turn back must make that up before the band moves again.
        *moveOffset += delta;
        return;
    }
    // Each rectangle moves by delta from where it stands rather than to a common value, so a
    // height of 120 and a step of -20 give 100 and existing distances are kept.
    rts->SetSizeDelta({0.0f, rts->SizeDelta().y + delta});
    if (moveRts != nullptr) moveRts->SetAnchoredPosition({0.0f, moveRts->AnchoredPosition().y + delta});
    if (additions != nullptr) {
        for (const auto& r : *additions) {
            if (engine::ui::RectTransform* a = r.Get()) a->SetAnchoredPosition({0.0f, a->AnchoredPosition().y + delta});
        }
    }
    if (dragAction != nullptr && *dragAction) (*dragAction)();
    if (changePosAction != nullptr && *changePosAction) (*changePosAction)(true);
    *lastDirection = MoveDirection::Down;
}

}  // namespace ui::lists
