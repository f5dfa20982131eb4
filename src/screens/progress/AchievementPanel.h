#pragma once
// src/screens/progress/AchievementPanel.h — the chosen song's achievements in the preparation
// window: a fixed row of entries, each unreached (no button, no mark), reached (a claim button)
// or claimed (a mark) for the song and the difficulty (GameState::UseExpert). A claim pays its
// diamonds or flashes once per song, achievement and difficulty. The entries expect
// GameState::PlaySong to be set whenever they are filled. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/AchievementTable.h"

namespace screens {

// One achievement of the song.
class AchievementDetail : public engine::Component {
    ENGINE_COMPONENT(AchievementDetail)
public:
    static void DeclareFields(engine::FieldList<AchievementDetail>& f);

    engine::Ref<engine::ui::Text> m_achieveNameTxt;
    engine::Ref<engine::ui::Text> m_numTxt;
    engine::Ref<engine::GameObject> m_diamondImgGo;
    engine::Ref<engine::GameObject> m_flashImgGo;
    engine::Ref<engine::GameObject> m_getImgGo;
    engine::Ref<engine::ui::Button> m_claimBtn;

    // Shows the record's state for the song; nothing hides the entry (a later record does not
    // show it again).
    void SetData(std::shared_ptr<data::AchievementData> record);
    // Rewrites the description (high-score goals count in points of the song's best score).
    void RefreshName();
    // Marks it claimed, pays the reward with its fly animation and reports the claim.
    void OnClickClaim();
    const std::shared_ptr<data::AchievementData>& Record() const { return record_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<data::AchievementData> record_;
    core::MessageHandler difficultyHandler_;
    int languageToken_ = 0;
};

class AchievementPanel : public engine::Component {
    ENGINE_COMPONENT(AchievementPanel)
public:
    static void DeclareFields(engine::FieldList<AchievementPanel>& f);

    std::vector<engine::Ref<AchievementDetail>> m_achieveDetailArr;

    // Hides the panel in every case, then fills the entries of the song when `show`. The panel
    // stays hidden while it fills.
    void ShowInPrepareWnd(bool show);
    // Fills entry i from part i of the song's "|" list: an unreadable part leaves it, an id the
    // table lacks hides it; an empty list hides the panel.
    void ShowSongAchievements();
    // Hides the panel whatever `show` says.
    void Show(bool show);
    // Entry i gets record i; entries past the records get nothing.
    void UpdateAchieveInfo(const std::vector<std::shared_ptr<data::AchievementData>>& records);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    core::MessageHandler hideHandler_;
};

}  // namespace screens
