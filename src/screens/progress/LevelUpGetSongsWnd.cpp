/*
 * Shows what a level-up brought and leads the player out to the main window. SetData is the entry
 * point: it adds the cards to the player's items, builds the card and song rows, and starts one
 * slide-in task per row. Separately, Start registers for the card window's closing message and
 * prepares the player model, which PlayerRoutine places a frame later. Confirm works through the
 * queue of unlocked cards held by ShopItemManager, and leaves once nothing more can be opened from
 * it. Rows are tracked in two parallel lists, rowRts_ and rowLayouts_, filled together by MakeRow.
 */
#include "src/screens/progress/LevelUpGetSongsWnd.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SongManager.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/ChestRewardWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/shop/CardUnlockedWnd.h"
#include "src/screens/shop/ShopItems.h"
#include "src/screens/songs/SongItem.h"
#include "src/services/AdsManager.h"
#include "src/ui/internal/WindowSupport.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ILevelUpCellGroup, engine::Component)
ENGINE_DEFINE_COMPONENT(LevelUpCellGroupCard, ILevelUpCellGroup)
ENGINE_DEFINE_COMPONENT(LevelUpCellGroupSong, ILevelUpCellGroup)
ENGINE_DEFINE_COMPONENT(LevelUpGetSongsWndMono, engine::Component)

namespace {

// Used both to break entries into rows and to work out each entry's share of the width, so the two
// always agree.
constexpr int kRowSize = 4;
// 390 units at 1900 units per second make a slide of about 0.2 s.
constexpr float kSlideOffset = 390.0f;
constexpr float kSlideSpeed = 1900.0f;
constexpr float kPlayerScale = 1.2f;
constexpr float kPlayerLift = 1.37f;
constexpr float kPlayerDepth = -3.56f;
// Actors up to this id hold their weapon in a holder the window hides.
constexpr int kLastWeaponHolderActor = 3020;
// Unlocked-card windows by grade, the best first.
constexpr std::string_view kGrades[] = {"S", "A", "B"};

// Returns null for an empty path, a missing parent or a template that cannot be found; the callers
// test for it and leave that row or entry out.
engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent) {
    if (path.empty() || parent == nullptr) return nullptr;
    std::shared_ptr<engine::Template> prefab = ui::internal::WindowTemplate(path);
    return prefab ? prefab->Instantiate(parent, false) : nullptr;
}

void PlayTap() {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Tap_MainMenu_Sound);
}

gameplay::IPlayer* Player() {
    gameplay::skins::PlayerManager* players = gameplay::skins::PlayerManager::Instance();
    return players != nullptr ? players->player.Get() : nullptr;
}

// Four entries share a row: one wider than its share of the row is scaled down to it.
void FitIntoRow(engine::GameObject& entry, const ILevelUpCellGroup& group) {
    auto* cell = dynamic_cast<engine::ui::RectTransform*>(&entry.GetTransform());
    engine::ui::RectTransform* row = group.Rts();
    if (cell == nullptr || row == nullptr || cell->SizeDelta().x <= 0.0f) return;
    float room = row->GetRect().width;
    // Four entries have three gaps between them. A row 1000 wide with 20 of padding and a spacing
    // of 10 leaves 1000 - 20 - 30 = 950, a share of 237.5; an entry 250 wide is then scaled to
    // 0.95. Without a layout group the full width is shared.
    if (const auto* layout = group.GetGameObject().GetComponent<engine::ui::HorizontalLayoutGroup>()) {
        room -= static_cast<float>(layout->Padding().Horizontal()) + layout->Spacing() * static_cast<float>(kRowSize - 1);
    }
    const float share = room / static_cast<float>(kRowSize);
    // Entries are only ever shrunk: one that already fits keeps its scale, and so does any entry
    // of a row with no usable width.
    if (share <= 0.0f || cell->SizeDelta().x <= share) return;
    const float scale = share / cell->SizeDelta().x;
    entry.GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace

// ---- Rows -----------------------------------------------------------------------------------

void ILevelUpCellGroup::DeclareFields(engine::FieldList<ILevelUpCellGroup>& f) {
    f.Add("m_titleRts", &ILevelUpCellGroup::m_titleRts);
    f.Add("m_rts", &ILevelUpCellGroup::m_rts);
    f.Add("m_layoutEle", &ILevelUpCellGroup::m_layoutEle);
}

engine::GameObject* ILevelUpCellGroup::MakeEntry(const std::string& path) {
    engine::GameObject* entry = Instantiate(path, &GetGameObject().GetTransform());
    if (entry != nullptr) FitIntoRow(*entry, *this);
    return entry;
}

void ILevelUpCellGroup::ShowTitle(int row) {
    // Rows are numbered from 1 within their kind, so the cards and the songs each show one title.
    // It runs again for each entry added to the row, with the same result.
    if (engine::ui::RectTransform* title = m_titleRts.Get()) title->GetGameObject().SetActive(row == 1);
}

void LevelUpCellGroupCard::DeclareFields(engine::FieldList<LevelUpCellGroupCard>& f) {
    f.Add("m_shopBtnPrefab", &LevelUpCellGroupCard::m_shopBtnPrefab);
}

// Adds one entry per call and keeps those already there; a full row is the result of four calls.
// The title is set even if the entry could not be made.
void LevelUpCellGroupCard::SetData(std::shared_ptr<data::ShopItemData> shopItemData, int row) {
    if (engine::GameObject* made = MakeEntry(m_shopBtnPrefab)) {
        if (auto* button = made->GetComponent<ShopBtnItem>()) {
            button->SetData(std::move(shopItemData));
            button->ShowAddNum(1);
        }
    }
    ShowTitle(row);
}

void LevelUpCellGroupSong::DeclareFields(engine::FieldList<LevelUpCellGroupSong>& f) {
    f.Add("m_songCoverPrefab", &LevelUpCellGroupSong::m_songCoverPrefab);
}

void LevelUpCellGroupSong::SetData(std::shared_ptr<data::SongData> songData, int row) {
    if (engine::GameObject* made = MakeEntry(m_songCoverPrefab)) {
        if (auto* entry = made->GetComponent<SongItemSimple>()) entry->SetData(std::move(songData));
    }
    ShowTitle(row);
}

// ---- View -----------------------------------------------------------------------------------

void LevelUpGetSongsWndMono::DeclareFields(engine::FieldList<LevelUpGetSongsWndMono>& f) {
    f.Add("m_confirmBtn", &LevelUpGetSongsWndMono::m_confirmBtn);
    f.Add("m_subTitleEffect", &LevelUpGetSongsWndMono::m_subTitleEffect);
    f.Add("m_layoutGroup", &LevelUpGetSongsWndMono::m_layoutGroup);
    f.Add("m_levelUpCellGroupCard", &LevelUpGetSongsWndMono::m_levelUpCellGroupCard);
    f.Add("m_levelUpCellGroupSong", &LevelUpGetSongsWndMono::m_levelUpCellGroupSong);
    f.Add("m_playerPos", &LevelUpGetSongsWndMono::m_playerPos);
}

// The cards do not come from here but through SetData. What Start sets up is the listener, which
// keeps the chain of card windows going, and the player.
void LevelUpGetSongsWndMono::Start() {
    if (engine::ui::Button* confirm = m_confirmBtn.Get()) confirm->onClick.AddListener([this] { OnClickConfirm(); }, this);
    core::MessageDispatcher::AddListener(core::EventNames::CloseCardUnlockedWnd,
                                         core::MessageHandler(this, &LevelUpGetSongsWndMono::OnCardWindowClosed), true);
    listening_ = true;
    PreparePlayer();
}

void LevelUpGetSongsWndMono::OnDestroy() {
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::CloseCardUnlockedWnd,
                                                core::MessageHandler(this, &LevelUpGetSongsWndMono::OnCardWindowClosed), true);
    }
    // Undoes what the level-up reward window did over a visible settlement window: the player is
    // shown again and the chest window comes back. With no settlement window visible, nothing is
    // restored.
    if (!SettlementWnd::IsVisible()) return;
    if (gameplay::IPlayer* player = Player()) {
        player->GetGameObject().SetActive(true);
        gameplay::Gamer* gamer = gameplay::Gamer::Instance();
        if (gamer != nullptr && gamer->playerHandle) {
            // The player's animation is picked again from the stars of the run: 3 or more play the
            // win command, 2 or fewer the fail command.
            const auto& command = gamer->starCount >= 3 ? gamer->playerHandle->winCmd : gamer->playerHandle->failCmd;
            if (command) command->Excute();
        }
    }
    // Tests Exist, not IsVisible, because the chest window was hidden earlier and has to be found
    // in that state.
    if (ChestRewardWnd::Exist()) ChestRewardWnd::Instance().Show();
}

// Each closed card window opens the next queued one, so a single confirm can run through the whole
// queue. With nothing left the result is ignored and the window waits for another confirm.
void LevelUpGetSongsWndMono::OnCardWindowClosed(core::Message& /*message*/) { ShowNextUnlockedCard(); }

void LevelUpGetSongsWndMono::SetData(const ShopItemCards& cards) {
    // Call it once per opening: each call adds the counts to the player's items again and appends
    // new rows below the old ones.
    cards_ = cards;
    ShowCardsAndSongs();
}

template <typename Row>
Row* LevelUpGetSongsWndMono::MakeRow(const std::string& path) {
    engine::GameObject* made = Instantiate(path, m_layoutGroup ? &m_layoutGroup->GetTransform() : nullptr);
    Row* row = made != nullptr ? made->GetComponent<Row>() : nullptr;
    if (row == nullptr) return nullptr;
    // Both lists grow together, so the same index means the same row in PlayRowsSlideIn. A row
    // without its component is left out of both.
    rowRts_.emplace_back(row->Rts());
    rowLayouts_.emplace_back(row->LayoutEle());
    return row;
}

void LevelUpGetSongsWndMono::ShowCardsAndSongs() {
    LevelUpCellGroupCard* cardRow = nullptr;
    int i = 0;
    for (const auto& [item, count] : cards_) {
        // The count is added before the row is made, so the player gets the cards even if a row or
        // button template is missing.
        item->SetCurrentCardNum(item->CurrentCardNum() + count);
        // A new row starts at every fourth card: with five cards, cards 0 to 3 go to row 1 and
        // card 4 to row 2. If a row cannot be made, its cards are not shown, and the next multiple
        // of four tries again.
        if (i % kRowSize == 0) cardRow = MakeRow<LevelUpCellGroupCard>(m_levelUpCellGroupCard);
        item->GetCardNum = count;
        if (cardRow != nullptr) cardRow->SetData(item, i / kRowSize + 1);
        ++i;
    }
    const auto& levels = data::SongManager::Instance().LevelSongDataDic();
    // A level without an entry in the song table simply gets no song rows. Song rows are numbered
    // from 1 again, which gives them their own title.
    if (auto it = levels.find(data::PlayerLevelTable::Instance().PlayerLevel()); it != levels.end()) {
        LevelUpCellGroupSong* songRow = nullptr;
        for (std::size_t j = 0; j < it->second.size(); ++j) {
            if (j % kRowSize == 0) songRow = MakeRow<LevelUpCellGroupSong>(m_levelUpCellGroupSong);
            if (songRow != nullptr) songRow->SetData(it->second[j], static_cast<int>(j / kRowSize) + 1);
        }
    }
    // Runs after both kinds of rows exist, as it starts a task for each row recorded so far. The
    // message goes out last, when all the counts have been updated.
    PlayRowsSlideIn();
    core::MessageDispatcher::SendMessage(core::EventNames::GetMoreCard);
}

void LevelUpGetSongsWndMono::PlayRowsSlideIn() {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Open_CardReward);
    for (std::size_t k = 0; k < rowRts_.size() && k < rowLayouts_.size(); ++k) StartTask(SlideInRoutine(rowRts_[k], rowLayouts_[k]));
}

engine::Task LevelUpGetSongsWndMono::SlideInRoutine(engine::Ref<engine::ui::RectTransform> row,
                                                    engine::Ref<engine::ui::LayoutElement> entry) {
    co_await engine::NextFrame();
    if (!row) co_return;
    // Tasks run before the frame's layout pass: place the rows now, as the slide starts from there.
    if (m_layoutGroup) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(m_layoutGroup.Get());
    // Takes the row out of the layout while it moves; otherwise a layout pass during the slide
    // would put it back in its place.
    if (entry) entry->SetIgnoreLayout(true);
    const engine::Vector2 rest = row->AnchoredPosition();
    row->SetAnchoredPosition({rest.x - kSlideOffset, rest.y});
    // Moves by frame time, so the slide lasts equally long at any frame rate: at 60 frames per
    // second a step is about 31.7 units and 13 steps cover the 390. The row is tested again after
    // each wait, since it can be destroyed in between.
    while (row && row->AnchoredPosition().x < rest.x) {
        co_await engine::NextFrame();
        if (!row) co_return;
        row->SetAnchoredPosition({row->AnchoredPosition().x + kSlideSpeed * engine::Time::DeltaTime(), rest.y});
    }
    if (!row) co_return;
    // The last step usually goes past the resting place, so the row is set exactly on it before
    // the layout takes over again.
    row->SetAnchoredPosition(rest);
    if (entry) entry->SetIgnoreLayout(false);
}

void LevelUpGetSongsWndMono::PreparePlayer() {
    gameplay::skins::PlayerManager* players = gameplay::skins::PlayerManager::Instance();
    if (players == nullptr) return;
    if (gameplay::IPlayer* player = players->player.Get()) {
        players->SetPlayScale(kPlayerScale);
        players->SetSkateParent(false, false);
        player->SetOriginalData();
        // Hidden, scaled and reset first; the placing waits for PlayerRoutine in the next frame.
        player->GetGameObject().SetActive(false);
        StartTask(PlayerRoutine());
        return;
    }
    engine::Log::Error(str::kLogLevelUpSongsNoPlayer);
    // With no player present, the selected actor is loaded from the table; an id without a record
    // loads nothing.
    if (auto actor = data::ActorTable::Instance().GetItem(data::GameState::SelectedPlayerId())) {
        players->LoadPlayer(actor->Model, *actor, true, true);
    }
}

engine::Task LevelUpGetSongsWndMono::PlayerRoutine() {
    co_await engine::NextFrame();
    // Looked up again after the wait rather than passed in, as the player may have been replaced
    // or removed during the frame.
    gameplay::IPlayer* player = Player();
    if (player == nullptr || !m_playerPos) co_return;
    engine::Transform& t = player->GetGameObject().GetTransform();
    t.SetPosition(m_playerPos->Position() + engine::Vector3(0.0f, kPlayerLift, 0.0f));
    const engine::Vector3 local = t.LocalPosition();
    // The depth is set in local space after the world position, because SetPosition would
    // overwrite it. GameState::PlayerPos is stored further down for the same reason: it must hold
    // the final position.
    t.SetLocalPosition({local.x, local.y, kPlayerDepth});
    t.SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    if (engine::Transform* model = player->ModelTs.Get()) model->SetLocalEulerAngles({180.0f, 0.0f, 90.0f});
    data::GameState::PlayerPos = t.Position();
    if (gameplay::skins::PlayerManager* players = gameplay::skins::PlayerManager::Instance()) players->RotatePlayer();
    if (auto* human = dynamic_cast<gameplay::PlayerHuman*>(player)) {
        // The limit is inclusive: actor 3020 has its holder hidden, actor 3021 keeps it.
        if (data::GameState::SelectedPlayerId() <= kLastWeaponHolderActor) {
            if (engine::Transform* holder = human->WeaponParent.Get()) holder->GetGameObject().SetActive(false);
        }
    } else {
        engine::Log::Error(str::kLogLevelUpSongsNotHuman);
    }
}

bool LevelUpGetSongsWndMono::ShowNextUnlockedCard() {
    auto& queue = data::ShopItemManager::Instance().CardUnlockedWndDic;
    if (queue.empty()) return false;
    // With x queued under S and y, then z, under A, successive calls open x, z, y. Emptied grades
    // are erased on the way. A queue holding only other grades returns false, though it is not
    // empty.
    for (std::string_view grade : kGrades) {
        auto it = queue.find(std::string(grade));
        if (it == queue.end()) continue;
        if (it->second.empty()) {
            queue.erase(it);
            continue;
        }
        // The callback holds its own shared pointer, so the item stays valid after pop_back
        // removes it from the queue.
        std::shared_ptr<data::ShopItemData> item = it->second.back();
        app::GameHelper::OpenWnd<CardUnlockedWnd>([item] { CardUnlockedWnd::Instance().SetData(item); });
        it->second.pop_back();
        if (it->second.empty()) queue.erase(it);
        return true;
    }
    return false;
}

void LevelUpGetSongsWndMono::OnClickConfirm() {
    PlayTap();
    // As long as a card window can be opened, a press does only that; the steps below run on the
    // press that finds nothing to open.
    if (ShowNextUnlockedCard()) return;
    if (SettlementWnd::Exist()) SettlementWnd::Instance().Close();
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance(); gamer != nullptr && gamer->MainCamera) gamer->MainCamera->SetEnabled(false);
    // Set before the call that leads back to the main window, so the flag is already in place when
    // that begins.
    data::GameState::IsUnlockNewSongBackToSongListWnd = true;
    app::GameHelper::BackToMainWnd(false, nullptr);
    LevelUpGetSongsWnd::Instance().Close();
}

// ---- Window ---------------------------------------------------------------------------------

void LevelUpGetSongsWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::Background + ui::WindowOptions::HideResources;
    engine::GameObject* object = WndObject();
    // The window's SetData passes the cards to m_view and drops them while it is null, so the view
    // has to be found here, before the opener's callback delivers them.
    m_view = object != nullptr ? object->GetComponent<LevelUpGetSongsWndMono>() : nullptr;
    WindowBase::OnCreate();
}

void LevelUpGetSongsWnd::OnClose() {
    // The banner is hidden on closing only if no settlement window exists; otherwise its state is
    // left alone.
    if (!SettlementWnd::Exist()) services::AdsManager::Instance().HideBanner();
    WindowBase::OnClose();
}

}  // namespace screens
