/*
 * Counts adverts towards a free song and, when GameState allows it, opens a window that unlocks
 * the offered songs. Refresh drives the progress: it redraws, may add one advert and then checks
 * for the window. On creation the window binds its controls, chooses songs and then shows them,
 * since showing needs both the item list and the choice. The counts live in GameState, which the
 * progress and the check share.
 */
#include "src/screens/shop/FreeSongUnlockWnd.h"

#include <algorithm>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/SongManager.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/songs/SongItem.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/internal/WindowSupport.h"

namespace screens {

namespace {

constexpr int kSongItems = 3;
constexpr float kBarWidth = 560.0f;
constexpr float kBarHeight = 27.6f;

// The ordinary result screen's own steps after this window.
void ResumeResultScreen(SettlementWnd& screen) {
    screen.CheckUnlockCloth();
    screen.CheckRecommandSonglist();
}

}  // namespace

// ---- FreeSongProgress ------------------------------------------------------------------------------

void FreeSongProgress::Refresh() {
    using data::GameState;
    if (!GameState::ADGetFreeSongSwitch()) return;
    if (panel) panel->SetActive(true);
    Update();
    // Each call made while IsShowIntersAd is set counts one advert. This comes before the check
    // below, so the advert just counted can already open the window.
    if (app::GameHelper::IsShowIntersAd && GameState::ADGetFreeSongSwitch()) {
        GameState::SetDailyShowAdCount(GameState::DailyShowAdCount() + 1);
        Update();
    }
    CheckAdGetFreeSong();
}

void FreeSongProgress::Update() {
    using data::GameState;
    const int shown = GameState::DailyShowAdCount();
    const int needed = GameState::DailyAdOnceCount;
    if (countText) {
        countText->SetText(std::to_string(shown) + std::string(str::kFreeSongCountSeparator) + std::to_string(needed));
    }
    if (bar) {
        // With 2 of 5 adverts the share is 0.4 and the bar 224 wide. A needed count of 0 gives an
        // empty bar instead of a division by zero, and a count above the need stays at full width.
        const float share = needed > 0 ? std::clamp(static_cast<float>(shown) / static_cast<float>(needed), 0.0f, 1.0f) : 0.0f;
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&bar->GetTransform())) {
            rect->SetSizeDelta({kBarWidth * share, kBarHeight});
        }
    }
}

void FreeSongProgress::CheckAdGetFreeSong() {
    using data::GameState;
    if (!GameState::ADGetFreeSongSwitch() || !GameState::CanShowAdGetSongWnd()) return;
    GameState::SetADGetFreeSongCount(GameState::ADGetFreeSongCount() + 1);
    // The count goes back to 0 and is redrawn before the window opens, so progress towards the
    // next song starts afresh.
    GameState::SetDailyShowAdCount(0);
    Update();
    app::GameHelper::OpenWnd<FreeSongUnlockWnd>();
}

// ---- FreeSongUnlockWnd -----------------------------------------------------------------------------

int FreeSongUnlockWnd::SongsToOffer(int unplayedUnlocked) { return 3 - std::clamp(unplayedUnlocked, 0, 2); }

void FreeSongUnlockWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::KeepOriginal;
    BindView();
    ChooseSongs();
    ShowSongs();
    services::AnalyticDataHelper::Track(str::kEventFreeSongWnd);
    WindowBase::OnCreate();
}

void FreeSongUnlockWnd::BindView() {
    if (engine::GameObject* container = Control(std::string(str::kFreeSongItems))) {
        // The song item is a template of its own: the container receives three copies.
        if (container->GetComponentsInChildren<SongItem>(true).empty()) {
            if (auto prefab = ui::internal::WindowTemplate(std::string(str::kPrefabFreeSongItem))) {
                for (int i = 0; i < kSongItems; ++i) prefab->Instantiate(&container->GetTransform(), false);
            }
        }
        for (SongItem* item : container->GetComponentsInChildren<SongItem>(true)) items_.emplace_back(item);
    }
    engine::GameObject* close = Control(std::string(str::kFreeSongClose));
    // Close and confirm share one handler: the songs are already unlocked when shown, so neither
    // button decides anything.
    for (engine::GameObject* control : {close, Control(std::string(str::kFreeSongConfirm))}) {
        auto* button = control != nullptr ? control->GetComponent<engine::ui::Button>() : nullptr;
        if (button != nullptr) button->onClick.AddListener([this] { CloseAndContinue(); });
    }
    const bool english = engine::Platform::Device().SystemLanguage() == str::kSystemLanguageEnglish;
    if (engine::GameObject* other = Control(std::string(str::kFreeSongTextOther))) other->SetActive(!english);
    if (engine::GameObject* en = Control(std::string(str::kFreeSongTextEnglish))) en->SetActive(english);
    if (close != nullptr) {
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&close->GetTransform())) {
            rect->SetAnchoredPosition({441.0f, english ? 811.0f : 746.0f});
        }
    }
}

void FreeSongUnlockWnd::ChooseSongs() {
    const data::SongManager& songs = data::SongManager::Instance();
    // The fewer unlocked songs are still unplayed, the more are offered: 0 gives 3, 1 gives 2, and
    // 2 or more give 1.
    offer_ = SongsToOffer(songs.GetUnlockNoPlayCount());
    // Slots start as null, so too few candidates leave empty slots, whose items ShowSongs hides.
    chosen_.assign(static_cast<std::size_t>(offer_), nullptr);
    auto candidates = songs.GetSongsByHard(data::SongDifficulty::EASY);
    if (!candidates.empty()) {
        // A higher is_local wins first, then a higher recommend, then the lower SortId: a local
        // song with SortId 9 comes before a recommended non-local one with SortId 1.
        std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
            if (a->is_local != b->is_local) return a->is_local > b->is_local;
            if (a->recommend != b->recommend) return a->recommend > b->recommend;
            return a->SortId < b->SortId;
        });
    } else {
        // Used only when there are no easy songs, and taken in the order returned, without
        // sorting.
        candidates = songs.GetAlllockSong();
    }
    for (std::size_t i = 0; i < chosen_.size() && i < candidates.size(); ++i) chosen_[i] = candidates[i];
}

void FreeSongUnlockWnd::ShowSongs() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        SongItem* item = items_[i].Get();
        if (item == nullptr) continue;
        const std::shared_ptr<data::SongData> song = i < chosen_.size() ? chosen_[i] : nullptr;
        if (song) {
            // Unlocked before SetData, so the item is filled from a song already unlocked. The
            // loop runs over items, so a chosen song without an item is neither shown nor
            // unlocked.
            song->SetIsUnLock(1);
            item->SetData(song);
        } else {
            item->GetGameObject().SetActive(false);
        }
    }
}

void FreeSongUnlockWnd::CloseAndContinue() {
    core::MessageDispatcher::SendMessage(core::EventNames::VIPStateChanged);
    // The result screen's remaining checks run while this window is still open; Close comes last.
    if (SettlementWnd::Exist()) ResumeResultScreen(SettlementWnd::Instance());
    Close();
}

void FreeSongUnlockWnd::OnClose() {
    // Sent from OnClose rather than from the button handler, so the refresh does not depend on
    // which control closed the window.
    core::MessageDispatcher::SendMessage(core::EventNames::RefreshSongList);
    WindowBase::OnClose();
}

}  // namespace screens
