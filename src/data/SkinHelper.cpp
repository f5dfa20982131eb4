/*
 * Gathers static helpers for skins: lookup by id, list parsing, unlock checks, dressing and the
 * reward pop-up. The first-opening time is kept as seconds from a fixed reference date;
 * SetTimeWhenFirstOpen stores it and CheckUnlock measures against it for timed locks. The change
 * effect is steered by two shared flags, one that turns effects off as a whole and one that holds
 * the sound back until a short task raises it again.
 */
#include "src/data/SkinHelper.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/store/Prefs.h"
#include "src/core/CoreHooks.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/DataHooks.h"
#include "src/data/DataStrings.h"
#include "src/data/SavedValues.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"

namespace data {

using engine::Prefs;

std::shared_ptr<ShopItemData> SkinHelper::GetTableItemById(int id) {
    // The gaps between the ranges, such as 3100 or 4000 to 4100, give null, and so do actor ids,
    // which are not looked up here.
    if (id >= 3101 && id <= 3999) return ClothTable::Instance().GetItem(id);
    if (id >= 4101 && id <= 4999) return SwordTable::Instance().GetItem(id);
    if (id >= 5101 && id <= 5999) return SkateTable::Instance().GetItem(id);
    return nullptr;
}

std::vector<int> SkinHelper::IntArray(std::string_view text) {
    std::vector<int> numbers;
    for (std::string_view piece : engine::Split(text, '|')) {
        int value = 0;
        numbers.push_back(engine::TryParseInt(piece, value) ? value : 0);
    }
    return numbers;
}

std::vector<std::string> SkinHelper::StringArray(std::string_view text) {
    std::vector<std::string> pieces;
    for (std::string_view piece : engine::Split(text, '|')) pieces.emplace_back(piece);
    return pieces;
}

std::shared_ptr<ShopItemData> SkinHelper::GetNoUnlockData(const std::optional<std::vector<int>>& ids) {
    // List order is the order of preference, so 4107 is offered before the skates and 4106 last.
    // An empty list passed by the caller does not bring these back; it gives null.
    static const std::vector<int> defaults{4107, 5102, 5103, 5104, 5105, 4106};
    for (int id : ids ? *ids : defaults) {
        if (auto item = GetTableItemById(id); item && !item->IsUnlock()) return item;
    }
    return nullptr;
}

bool SkinHelper::CheckUnlock(std::string_view keyPrefix, int id, int lockType, int lockNum) {
    if (lockType == 1) return true;
    const int saved = Prefs::GetInt(PrefixKey(keyPrefix, id), 0);
    // The lock number is in seconds here: 3600 opens the item an hour after the first opening,
    // even with no saved flag.
    if (lockType == 6) return saved == 1 || GetTimeByFirstOpen() >= static_cast<float>(lockNum);
    return saved == 1;
}

long long SkinHelper::SecondsSinceReference() {
    engine::DateTime reference;
    engine::DateTime::TryParse(str::kFirstOpenReferenceDate, reference);
    return static_cast<long long>(std::trunc(Now().SecondsSince(reference)));
}

// Whole seconds; older saves kept a float, which still reads.
long long SkinHelper::SavedFirstOpen() {
    const std::string_view key = core::GameConst::FirstOpenSystemTime;
    // Zero stands for nothing saved, so it leads on to the older float and, if that is missing
    // too, to a result of 0.
    if (const int seconds = Prefs::GetInt(key, 0); seconds != 0) return seconds;
    return static_cast<long long>(std::trunc(Prefs::GetFloat(key, 0.0f)));
}

float SkinHelper::GetTimeByFirstOpen() {
    return static_cast<float>(SecondsSinceReference() - SavedFirstOpen());
}

void SkinHelper::SetTimeWhenFirstOpen() {
    const long long saved = SavedFirstOpen();
    const long long now = SecondsSinceReference();
    // An earlier saved time is kept, so calling this at a later start does not restart the timed
    // locks.
    if (saved == 0 || now < saved) Prefs::SetInt(core::GameConst::FirstOpenSystemTime, static_cast<int>(now));
}

void SkinHelper::ChangeSkin(const ShopItemData& item) {
    std::string model;
    if (item.SkinType() == SkinType::Cloth) {
        const auto cloth = ClothTable::Instance().GetItem(item.Id);
        model = cloth ? cloth->Model : std::string();
    } else {
        model = item.ModelName();
    }
    // A true result ends the work here; the tables below are changed only when no character was
    // dressed.
    if (hooks::DressCharacter(item.SkinType(), item.Id, model)) return;
    // No character to dress: the choice is still kept, so the next character wears it.
    switch (item.SkinType()) {
        // The cloth id goes to the actor table, since a cloth is worn by an actor and not selected
        // in its own table.
        case SkinType::Cloth: ActorTable::Instance().ChangeId(item.Id); break;
        case SkinType::Skate: SkateTable::Instance().ChangeId(item.Id); break;
        case SkinType::Sword: SwordTable::Instance().ChangeId(item.Id); break;
        default: break;
    }
}

void SkinHelper::PopGrWnd(std::shared_ptr<ShopItemData> item, ui::PopListType type, std::string adPosition,
                          std::string adPositionType, ui::PayButtonKind kind, std::string buttonKey,
                          std::function<void()> continueAction, std::function<void()> closeAction,
                          std::function<void(screens::ChestRewardWnd&)> openAction,
                          std::function<void()> buttonAction) {
    // Without an item nothing is queued, so none of the actions passed in will run.
    if (!item) return;
    hooks::PopRewardWindow(RewardPopUp{std::move(item), type, std::move(adPosition), std::move(adPositionType), kind,
                                       std::move(buttonKey), std::move(continueAction), std::move(closeAction),
                                       std::move(openAction), std::move(buttonAction)});
}

void SkinHelper::PlayChangeSkinEffect(const std::function<void()>& effect, bool playSound) {
    if (!canPlayEffect_) return;
    if (effect) effect();
    if (!playSound || !hooks::LoadingWindowHidden()) return;
    if (!soundAllowed_) return;
    // Lowered before the sound plays, so calls within the wait still run their effect but stay
    // silent.
    soundAllowed_ = false;
    hooks::PlayChangeSkinSound();
    engine::Component* root = core::hooks::TaskRunner();
    if (root == nullptr) {
        // With no component to run the task, nothing would raise the flag again and the sound
        // would stay off for good.
        soundAllowed_ = true;
        return;
    }
    if (soundGuard_) root->StopTask(soundGuard_);
    soundGuard_ = root->StartTask(AllowSoundLater());
}

engine::Task SkinHelper::AllowSoundLater() {
    co_await engine::WaitForSeconds(0.1f);
    // The handle is emptied so that the next sound does not try to stop a task that has already
    // ended.
    soundGuard_ = {};
    soundAllowed_ = true;
}

}  // namespace data
