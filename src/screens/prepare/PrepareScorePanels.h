#pragma once
// src/screens/prepare/PrepareScorePanels.h — the two panels beside the character in the
// preparation window: the best score of the difficulty in use, and the next skin the player wins
// by finishing songs with its progress in squares.
//
// The best-score panel follows every panel-refresh message and hides while the skin list is
// open. The skin-soon panel decides once, when it starts: it does not follow an unlock or a
// finished song during the preparation. When it has a skin to show it takes the place of the
// best-score and achievement panels. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/SkinItemTable.h"
#include "src/screens/progress/AchievementPanel.h"

namespace screens {

// The score in the game's score format: decimal digits in groups of three.
std::string FormatScore(int score);

class PrepareBestScorePanel : public engine::Component {
    ENGINE_COMPONENT(PrepareBestScorePanel)
public:
    // Speed of the slide-in, in anchored units a second.
    static constexpr float kSlideSpeed = 2000.0f;

    engine::Ref<engine::ui::Text> m_scoreTxt;
    engine::Ref<engine::ui::RectTransform> m_rts;

    static void DeclareFields(engine::FieldList<PrepareBestScorePanel>& f);

    void Start() override;
    void OnDestroy() override;

    void RefreshScore();
    // Kept without a caller: the panel slides in from the left with the level-up sound.
    engine::Task SlideInRoutine();

private:
    core::MessageHandler refresh_, opened_, closed_;
    bool listening_ = false;
};

// The skin the panel advertises: the first qualifying record of its table, with its need.
struct SoonUnlockCandidate {
    int LockNum = 0;
    std::shared_ptr<data::IIconInfo> TableIcon;
};

class SkinSoonUnlockPanel : public engine::Component {
    ENGINE_COMPONENT(SkinSoonUnlockPanel)
public:
    engine::Ref<engine::ui::Image> m_skinImg;
    std::vector<engine::Ref<engine::GameObject>> m_selectedArray;
    std::vector<engine::Ref<engine::GameObject>> m_selectedBgArray;
    std::vector<engine::Ref<engine::ui::Image>> m_selectedBgImgArray;
    engine::Ref<engine::GameObject> m_hpImgGo;
    engine::Ref<engine::GameObject> m_scoreImgGo;
    engine::Ref<engine::GameObject> m_diamondImgGo;
    engine::Ref<engine::ui::Text> m_addTxt;
    engine::Ref<engine::GameObject> m_showPartGo;
    // Set by the view: both panels live in the window's template, outside this one's.
    engine::Ref<engine::GameObject> m_prepareBestScorePanel;
    engine::Ref<AchievementPanel> m_achievementPanel;

    static void DeclareFields(engine::FieldList<SkinSoonUnlockPanel>& f);

    void Awake() override;
    void Start() override;

    // Takes the table's first record that is locked, unlocks by finished songs and still needs
    // some; it replaces the candidate only when it needs fewer. False when the table has none.
    template <typename Record>
    bool FindInTable(const std::vector<std::shared_ptr<Record>>& records);

    const std::unique_ptr<SoonUnlockCandidate>& Candidate() const { return candidate; }
    // The record's progress in squares: squares past its need hidden, its passed songs filled.
    void ShowSquares(const data::IClearanceState& record);
    // The record's bonus icon and size; a card bonus or none leaves both as they are.
    void ShowProperty(const data::IAdditionInfo& record);

private:
    void RefreshSoonSkin();
    engine::Task RefreshRoutine();

    std::unique_ptr<SoonUnlockCandidate> candidate;
};

template <typename Record>
bool SkinSoonUnlockPanel::FindInTable(const std::vector<std::shared_ptr<Record>>& records) {
    for (const std::shared_ptr<Record>& record : records) {
        const data::IClearanceState& state = *record;
        if (state.IsUnlock() || !state.ClearanceUnlock() || state.PassNum() >= state.ClearanceNum()) continue;
        if (!candidate) {
            candidate = std::make_unique<SoonUnlockCandidate>(SoonUnlockCandidate{state.ClearanceNum(), record});
        } else if (state.ClearanceNum() < candidate->LockNum) {
            *candidate = SoonUnlockCandidate{state.ClearanceNum(), record};
        }
        return true;
    }
    return false;
}

}  // namespace screens
