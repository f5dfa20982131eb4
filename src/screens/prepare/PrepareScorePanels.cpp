/*
 * Fills two panels of the preparation window: one writes the current song's high score, the other
 * looks for a skin that finished songs will unlock and advertises it. PrepareBestScorePanel reads
 * GameState again on each refresh message and switches its own object on the goods-button
 * messages. SkinSoonUnlockPanel searches three skin tables from Start, and whether they leave a
 * candidate decides which of the neighbouring panels it shows or hides. Its content is written
 * first, and a task reveals it once the loading window is gone.
 */
#include "src/screens/prepare/PrepareScorePanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/app/LoadingWnd.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/data/SkinBonus.h"
#include "src/data/SpriteManager.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/prepare/PrepareStrings.h"
#include "src/screens/prepare/internal/PrepareUtil.h"
#include "src/screens/progress/PreparePopWnds.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(PrepareBestScorePanel, engine::Component)
ENGINE_DEFINE_COMPONENT(SkinSoonUnlockPanel, engine::Component)

using data::GameState;
using internal::SetShown;

std::string FormatScore(int score) {
    // Widened before the negation because the lowest int has no positive int counterpart.
    std::string digits = std::to_string(score < 0 ? -static_cast<long long>(score) : score);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: 1234567 breaks at i =
        // 1 (6 left) and i = 4 (3 left), giving 1, 234 and 567. The i > 0 test keeps 123456 from
        // starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += str::kPrepareScoreGroupSeparator;
        out += digits[i];
    }
    return score < 0 ? "-" + out : out;
}

// ---- PrepareBestScorePanel ----------------------------------------------------------------------

void PrepareBestScorePanel::DeclareFields(engine::FieldList<PrepareBestScorePanel>& f) {
    f.Add("m_scoreTxt", &PrepareBestScorePanel::m_scoreTxt);
    f.Add("m_rts", &PrepareBestScorePanel::m_rts);
}

void PrepareBestScorePanel::Start() {
    RefreshScore();
    refresh_ = core::MessageHandler([this](core::Message&) { RefreshScore(); });
    // Hiding the object does not remove the listeners; only OnDestroy does that, so closed_ can
    // bring the panel back.
    opened_ = core::MessageHandler([this](core::Message&) { GetGameObject().SetActive(false); });
    closed_ = core::MessageHandler([this](core::Message&) { GetGameObject().SetActive(true); });
    core::MessageDispatcher::AddListener(core::EventNames::PlayAutoScrollAnim, refresh_, true);
    core::MessageDispatcher::AddListener(core::EventNames::ClickPrepareWndGoodsBtn, opened_, true);
    core::MessageDispatcher::AddListener(core::EventNames::ClosePrepareWndGoodsBtn, closed_, true);
    listening_ = true;
}

void PrepareBestScorePanel::OnDestroy() {
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::PlayAutoScrollAnim, refresh_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::ClickPrepareWndGoodsBtn, opened_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::ClosePrepareWndGoodsBtn, closed_, true);
    }
    listening_ = false;
}

void PrepareBestScorePanel::RefreshScore() {
    engine::ui::Text* text = m_scoreTxt.Get();
    const std::shared_ptr<data::SongData>& song = GameState::PlaySong;
    // Without a song the text keeps what it last showed.
    if (text == nullptr || !song) return;
    text->SetText(FormatScore(GameState::UseExpert ? song->HighScore_Expert() : song->HighScore()));
}

engine::Task PrepareBestScorePanel::SlideInRoutine() {
    // With no music player the slide still runs, just silently.
    if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) player->PlaySound(core::GameConst::Levelup_Sound);
    co_await internal::SlideToZero(m_rts, kSlideSpeed);
}

// ---- SkinSoonUnlockPanel ------------------------------------------------------------------------

void SkinSoonUnlockPanel::DeclareFields(engine::FieldList<SkinSoonUnlockPanel>& f) {
    f.Add("m_skinImg", &SkinSoonUnlockPanel::m_skinImg);
    f.Add("m_selectedArray", &SkinSoonUnlockPanel::m_selectedArray);
    f.Add("m_selectedBgArray", &SkinSoonUnlockPanel::m_selectedBgArray);
    f.Add("m_selectedBgImgArray", &SkinSoonUnlockPanel::m_selectedBgImgArray);
    f.Add("m_hpImgGo", &SkinSoonUnlockPanel::m_hpImgGo);
    f.Add("m_scoreImgGo", &SkinSoonUnlockPanel::m_scoreImgGo);
    f.Add("m_diamondImgGo", &SkinSoonUnlockPanel::m_diamondImgGo);
    f.Add("m_addTxt", &SkinSoonUnlockPanel::m_addTxt);
    f.Add("m_showPartGo", &SkinSoonUnlockPanel::m_showPartGo);
    f.Add("m_prepareBestScorePanel", &SkinSoonUnlockPanel::m_prepareBestScorePanel);
    f.Add("m_achievementPanel", &SkinSoonUnlockPanel::m_achievementPanel);
}

// Hidden this early so that a half-filled part is not seen; RefreshRoutine shows it at the end.
void SkinSoonUnlockPanel::Awake() { SetShown(m_showPartGo, false); }

void SkinSoonUnlockPanel::Start() { RefreshSoonSkin(); }

void SkinSoonUnlockPanel::RefreshSoonSkin() {
    AchievementPanel* achievements = m_achievementPanel.Get();
    // While the guide window exists, this panel and its two neighbours are all hidden and the
    // tables are not searched.
    if (GuidePopWnd::Exist()) {
        SetShown(m_prepareBestScorePanel, false);
        if (achievements != nullptr) achievements->ShowInPrepareWnd(false);
        GetGameObject().SetActive(false);
        return;
    }
    // All three tables always: the candidate is the table-first record that needs the fewest
    // songs in all, the earlier table winning a tie.
    const bool cloth = FindInTable(data::ClothTable::Instance().TableData());
    const bool skate = FindInTable(data::SkateTable::Instance().TableData());
    const bool sword = FindInTable(data::SwordTable::Instance().TableData());
    // The results sit in separate variables because joining the calls with || would stop at the
    // first hit. With needs of 10, 7 and 7 the skate record wins.
    if (!cloth && !skate && !sword) {
        if (achievements != nullptr) achievements->ShowInPrepareWnd(true);
        GetGameObject().SetActive(false);
        return;
    }
    SetShown(m_prepareBestScorePanel, false);
    if (achievements != nullptr) achievements->ShowInPrepareWnd(false);
    // At least one search returned true, and FindInTable does so only once candidate is set, so
    // there is a candidate to read here.
    const std::shared_ptr<data::IIconInfo>& icon = candidate->TableIcon;
    data::SpriteManager* sprites = data::SpriteManager::Instance();
    if (engine::ui::Image* image = m_skinImg.Get(); image != nullptr && sprites != nullptr) {
        image->SetSprite(sprites->GetSprite(icon->IconPath(), icon->IconImageName()));
    }
    // The candidate is held as IIconInfo only, so progress and bonus are reached by casting to the
    // record's other interfaces; a failed cast skips that part.
    if (const auto* state = dynamic_cast<const data::IClearanceState*>(icon.get())) ShowSquares(*state);
    if (const auto* addition = dynamic_cast<const data::IAdditionInfo*>(icon.get())) ShowProperty(*addition);
    StartTask(RefreshRoutine());
}

void SkinSoonUnlockPanel::ShowSquares(const data::IClearanceState& record) {
    const int squares = static_cast<int>(m_selectedBgArray.size());
    const int marks = static_cast<int>(m_selectedArray.size());
    const int images = static_cast<int>(m_selectedBgImgArray.size());
    // A table may hold any count: the need is taken as at least 0 and the songs still needed as
    // at least 1, and only the marks and images there are are touched.
    const int need = record.ClearanceNum() > 0 ? record.ClearanceNum() : 0;
    int missing = need - record.PassNum();
    if (missing < 1) missing = 1;
    int offset = 0;
    if (need < squares) {
        for (int i = need; i < squares; ++i) SetShown(m_selectedBgArray[static_cast<std::size_t>(i)], false);
        offset = squares - need;
    }
    // Marks fill from the front, leaving `missing` of the visible squares empty. With 5 squares
    // and 5 marks, a need of 3 and 1 passed, squares 3 and 4 are hidden, offset is 2, missing is
    // 2, and filled is 5 - 2 - 2 = 1. A negative result fills nothing.
    const int filled = marks - offset - missing;
    for (int i = 0; i < filled && i < marks; ++i) SetShown(m_selectedArray[static_cast<std::size_t>(i)], true);
    for (int i = 0; i < filled && i < images; ++i) {
        if (engine::ui::Image* image = m_selectedBgImgArray[static_cast<std::size_t>(i)].Get()) image->SetEnabled(false);
    }
}

void SkinSoonUnlockPanel::ShowProperty(const data::IAdditionInfo& record) {
    const int kind = record.AddTypeAddition();
    if (kind < 1 || kind > 3) return;
    SetShown(m_hpImgGo, kind == 1);
    SetShown(m_scoreImgGo, kind == 2);
    SetShown(m_diamondImgGo, kind == 3);
    engine::ui::Text* text = m_addTxt.Get();
    if (text == nullptr) return;
    std::string value(str::kPrepareBonusPrefix);
    value += std::to_string(data::ShownBonus(kind, record.AddNumAddition()));
    // Kind 1, the hp bonus, is a plain amount, while score and diamond are percentages.
    if (kind != 1) value += str::kPrepareBonusPercent;
    text->SetText(value);
}

// Started last, after RefreshSoonSkin has set the image, squares and bonus; on that method's two
// early returns it is not started and the part stays hidden.
engine::Task SkinSoonUnlockPanel::RefreshRoutine() {
    co_await engine::WaitWhile([] { return internal::LoadingShown(); });
    SetShown(m_showPartGo, true);
}

}  // namespace screens
