#include "src/data/PlayerResources.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/core/EventNames.h"
#include "src/core/GameLog.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/DataHooks.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/SongManager.h"
#include "src/data/TextResources.h"
#include "engine/core/Object.h"

namespace data {

using engine::Prefs;

// A negative balance is corrupted state (a spend path that did not check first): keep 0, and
// log only the first such write, since a broken caller tends to repeat it every frame.
int PlayerResources::NonNegative(int value, std::string_view key) {
    if (value >= 0) return value;
    if (!loggedNegative_) {
        loggedNegative_ = true;
        engine::Log::Error(engine::Format(str::kLogNegativeBalance, key, value));
    }
    return 0;
}

// A stored negative (an old build, a hand-edited or damaged file) reads as 0 as a write would
// have made it; logged once, since balances are read every frame a bar shows them.
int PlayerResources::StoredBalance(std::string_view key, int fallback) const {
    const int value = Prefs::GetInt(key, fallback);
    if (value >= 0) return value;
    if (!loggedNegativeRead_) {
        loggedNegativeRead_ = true;
        engine::Log::Error(engine::Format(str::kLogNegativeBalanceRead, key, value));
    }
    return 0;
}

int PlayerResources::Gem() const { return StoredBalance(str::kKeyGem, 0); }

void PlayerResources::SetGem(int value) {
    value = NonNegative(value, str::kKeyGem);
    Prefs::SetInt(str::kKeyGem, value);
    hooks::SetTotalDiamond(value);
}

int PlayerResources::Flash() const { return StoredBalance(str::kKeyFlash, 1); }

// This edition gives no flashes: whatever is granted, none is kept.
void PlayerResources::SetFlash(int /*value*/) { Prefs::SetInt(str::kKeyFlash, 0); }

int PlayerResources::Shield() const { return StoredBalance(str::kKeyShield, 1); }

void PlayerResources::SetShield(int value) {
    Prefs::SetInt(str::kKeyShield, NonNegative(value, str::kKeyShield));
    core::MessageDispatcher::SendMessage(core::EventNames::ShieldNumChanged);
}

// This edition has no advert tickets to spend: the count always reads 0.
int PlayerResources::AdTicket() const { return 0; }

void PlayerResources::SetAdTicket(int value) {
    Prefs::SetInt(str::kKeyAdTicket, NonNegative(value, str::kKeyAdTicket));
    core::MessageDispatcher::SendMessage(core::EventNames::ChangeAdTicketNum);
}

int PlayerResources::ChestKeyNum() const { return StoredBalance(str::kKeyChestKeys, 0); }
void PlayerResources::SetChestKeyNum(int value) {
    Prefs::SetInt(str::kKeyChestKeys, std::min(NonNegative(value, str::kKeyChestKeys), 3));
}

int PlayerResources::TotalStar() const { return Prefs::GetInt(str::kKeyTotalStar, 0); }

void PlayerResources::SetTotalStar(int value) {
    if (hooks::ResultWindowShown()) {
        ChallengeSongTable::Instance().CheckUnlockNewChallengeSong();
        PlayerLevelTable::Instance().SetLevelByStar(value);
    }
    Prefs::SetInt(str::kKeyTotalStar, value);
    hooks::RefreshBarLevel();
}

void PlayerResources::Init() {
    const std::optional<std::string> notes = LoadTextResource(str::kResourceNotesResource);
    if (notes) {
        core::GameLog::Debug(str::kLogResourceNotes, *notes);
    } else {
        engine::Log::Error(engine::Format(str::kLogResourceNotesMissing, str::kResourceNotesResource));
    }
    UpdateStars();
}

void PlayerResources::UpdateStars() {
    int sum = 0;
    for (const auto& song : SongManager::Instance().GetAllItem()) {
        const int stars = song->StarNum();
        if (stars == 3 && song->UnlockExpertLevel() == 0) song->SetUnlockExpertLevel(1);
        sum += stars;
    }
    PlayerResources& account = GameState::mAccount ? *GameState::mAccount : *this;
    account.SetTotalStar(sum);
    ChallengeSongTable::Instance().CheckUnlockNewChallengeSong();
}

void PlayerResources::CheckPopLevel() { SetTotalStar(TotalStar()); }

}  // namespace data
