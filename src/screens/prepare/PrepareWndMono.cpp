/*
 * Keeps the view side of the preparation window: the references bound by name, the panels made
 * from templates, the best score and the tablet layout. Awake adds the skin list early, OnEnable
 * fills in the score, and Start hides what is not wanted over a level, hooks up the spinner and
 * makes the remaining panels last. Two short tasks finish their work after a wait: one has the
 * star row laid out again, the other closes the transition window. Parts the prefab lacks leave
 * empty handles, which are tested before use.
 */
#include "src/screens/prepare/PrepareWndMono.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "src/app/StartUpWndMono.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SongData.h"
#include "src/screens/prepare/PrepareStrings.h"
#include "src/screens/progress/PreparePopWnds.h"
#include "src/ui/UIRoot.h"
#include "src/ui/internal/WindowSupport.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(PrepareWndMono, engine::Component)

namespace {

// How far the animated line and the bottom rectangles move down on a tablet.
constexpr float kPadLineDrop = 60.0f;
constexpr float kPadRectDrop = 90.0f;

// Moves down by lowering y: with a drop of 60, a y of 100 becomes 40. Null is accepted because the
// caller's dynamic_cast gives null for a transform that is not a RectTransform.
void Drop(engine::ui::RectTransform* rect, float by) {
    if (rect == nullptr) return;
    engine::Vector2 at = rect->AnchoredPosition();
    at.y -= by;
    rect->SetAnchoredPosition(at);
}

}  // namespace

// The strings are the names the fields are known by outside this class, so a renamed member has to
// keep its string unless the data using it changes too. The three panel handles filled by
// MakePanels are not declared, as they are made at run time.
void PrepareWndMono::DeclareFields(engine::FieldList<PrepareWndMono>& f) {
    f.Add("m_humanTabPanel", &PrepareWndMono::m_humanTabPanel);
    f.Add("m_shopEquipPanel", &PrepareWndMono::m_shopEquipPanel);
    f.Add("m_shopUnlockPanel", &PrepareWndMono::m_shopUnlockPanel);
    f.Add("m_shopUpgradePanel", &PrepareWndMono::m_shopUpgradePanel);
    f.Add("m_loopSpinnerView", &PrepareWndMono::m_loopSpinnerView);
    f.Add("m_preparePropertyPanel", &PrepareWndMono::m_preparePropertyPanel);
    f.Add("m_upgradeTxtEffect", &PrepareWndMono::m_upgradeTxtEffect);
    f.Add("m_animLineGo", &PrepareWndMono::m_animLineGo);
    f.Add("m_achievementPanel", &PrepareWndMono::m_achievementPanel);
    f.Add("m_bestScorePanelGo", &PrepareWndMono::m_bestScorePanelGo);
    f.Add("m_cardRewardBtn", &PrepareWndMono::m_cardRewardBtn);
    f.Add("m_moveRtsArray", &PrepareWndMono::m_moveRtsArray);
    f.Add("m_starInfoBanner", &PrepareWndMono::m_starInfoBanner);
    f.Add("m_bestTxt", &PrepareWndMono::m_bestTxt);
    f.Add("m_bestScoreTxt", &PrepareWndMono::m_bestScoreTxt);
    f.Add("m_starRoot", &PrepareWndMono::m_starRoot);
    f.Add("expertBtnPanelPrefab", &PrepareWndMono::expertBtnPanelPrefab);
    f.Add("bestScorePanelPrefab", &PrepareWndMono::bestScorePanelPrefab);
    f.Add("skinSoonPanelPrefab", &PrepareWndMono::skinSoonPanelPrefab);
    f.Add("m_panelRoot", &PrepareWndMono::m_panelRoot);
    f.Add("skinListPrefab", &PrepareWndMono::skinListPrefab);
}

// Does nothing outside the skin variant, without a prefab path, or when a spinner is already
// bound, which keeps a second list from being made.
void PrepareWndMono::Awake() {
    // Made while the window object is made, so that the window finds the list's controls when it
    // binds its view.
    if (!data::GameState::IsPrepareShowEquipeVersion || skinListPrefab.empty() || m_loopSpinnerView) return;
    std::shared_ptr<engine::Template> prefab = ui::internal::WindowTemplate(skinListPrefab);
    engine::GameObject* list = prefab ? prefab->Instantiate(&GetGameObject().GetTransform(), false) : nullptr;
    if (list == nullptr) return;
    // These results overwrite the declared fields: a panel the list lacks leaves its handle null,
    // even if the window's own prefab had set one.
    m_loopSpinnerView = list->GetComponentInChildren<ui::LoopSpinnerView>(true);
    m_preparePropertyPanel = list->GetComponentInChildren<PreparePropertyPanel>(true);
    m_shopEquipPanel = list->GetComponentInChildren<ShopEquipPanel>(true);
    m_shopUnlockPanel = list->GetComponentInChildren<ShopUnlockPanel>(true);
    m_shopUpgradePanel = list->GetComponentInChildren<ShopUpgradePanel>(true);
}

// Puts the panels under m_panelRoot, or under the window object when there is no such root. A
// panel whose handle is already filled is not made again. An empty path, a missing template or a
// prefab without the wanted component on its top object leaves that handle null, and the other
// panels are still made.
void PrepareWndMono::MakePanels() {
    engine::Transform& parent = m_panelRoot ? m_panelRoot->GetTransform() : GetGameObject().GetTransform();
    auto make = [&parent]<typename C>(const std::string& path) -> C* {
        if (path.empty()) return nullptr;
        std::shared_ptr<engine::Template> prefab = ui::internal::WindowTemplate(path);
        engine::GameObject* made = prefab ? prefab->Instantiate(&parent, false) : nullptr;
        return made != nullptr ? made->GetComponent<C>() : nullptr;
    };
    if (!expertBtnPanel_) expertBtnPanel_ = make.template operator()<PrepareExpertBtnPanel>(expertBtnPanelPrefab);
    // Has to be made before the skin-soon panel, which is handed this panel's object below.
    if (!bestScorePanel_) bestScorePanel_ = make.template operator()<PrepareBestScorePanel>(bestScorePanelPrefab);
    if (!skinSoonPanel_) {
        skinSoonPanel_ = make.template operator()<SkinSoonUnlockPanel>(skinSoonPanelPrefab);
        if (SkinSoonUnlockPanel* soon = skinSoonPanel_.Get()) {
            if (bestScorePanel_) soon->m_prepareBestScorePanel = &bestScorePanel_->GetGameObject();
            soon->m_achievementPanel = m_achievementPanel;
        }
    }
}

void PrepareWndMono::Start() {
    if (engine::GameObject* button = m_cardRewardBtn.Get()) button->SetActive(false);
    if (AchievementPanel* achievements = m_achievementPanel.Get(); achievements != nullptr && !GuidePopWnd::IsVisible()) {
        achievements->ShowInPrepareWnd(true);
    }
    // centerX becomes half the canvas width, so a canvas 1080 wide gives 540. Without a root, a
    // canvas or a RectTransform it keeps the value it had.
    if (ui::UIRoot* root = ui::UIRoot::Existing()) {
        if (engine::GameObject* canvas = root->MainCanvas()) {
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&canvas->GetTransform())) {
                centerX = rect->GetRect().width * 0.5f;
            }
        }
    }
    // The character tab panel belongs to the song list; over a level it stays hidden.
    if (HumanTabPanel* panel = m_humanTabPanel.Get()) panel->GetGameObject().SetActive(false);
    // The casts to the common base let one loop take three panel types; a null pointer stays null
    // through the cast and is skipped.
    for (engine::Component* panel : {static_cast<engine::Component*>(m_shopEquipPanel.Get()),
                                     static_cast<engine::Component*>(m_shopUnlockPanel.Get()),
                                     static_cast<engine::Component*>(m_shopUpgradePanel.Get())}) {
        if (panel != nullptr) panel->GetGameObject().SetActive(false);
    }
    if (core::GameUtils::IsPad()) {
        if (engine::GameObject* line = m_animLineGo.Get()) {
            Drop(dynamic_cast<engine::ui::RectTransform*>(&line->GetTransform()), kPadLineDrop);
        }
        for (const auto& rect : m_moveRtsArray) Drop(rect.Get(), kPadRectDrop);
    }
    if (ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get()) {
        // The callback holds a weak handle instead of this, so a drag that ends after the view is
        // gone does nothing.
        engine::Ref<PrepareWndMono> self(this);
        spinner->EndDragAction = [self] { if (PrepareWndMono* view = self.Get()) view->SnapToNearestItem(); };
    }
    if (app::TransitionWnd::Exist()) StartTask(WaitWindowRoutine());
    // Made last, so that they start after the view has shown the achievement panel (the skin-soon
    // panel may take its place) and after the window has counted its opening.
    MakePanels();
}

// Runs at each enabling, so a score that changed while the view was off is picked up.
void PrepareWndMono::OnEnable() { ShowBestScore(); }

// Takes the callback off the spinner, which may outlive this view.
void PrepareWndMono::OnDestroy() {
    if (ui::LoopSpinnerView* spinner = m_loopSpinnerView.Get()) spinner->EndDragAction = nullptr;
}

// Repeats the label and layout refresh that ends ShowBestScore, without reading the score again.
void PrepareWndMono::ResizeFontSize() { StartTask(FitFontRoutine()); }

void PrepareWndMono::ShowBestScore() {
    // Without a song the view shows a score of 0 and no lit star.
    const auto& song = data::GameState::PlaySong;
    const int score = song ? song->HighScore() : 0;
    const int stars = song ? song->StarNum() : 0;
    if (engine::ui::Text* text = m_bestScoreTxt.Get()) text->SetText(std::string(str::kPrepareBestScorePrefix) + std::to_string(score));
    // Each star icon is matched against the count, so any count lights only the icons there are.
    if (engine::GameObject* root = m_starRoot.Get()) {
        engine::Transform& parent = root->GetTransform();
        // With two stars, icons 0 and 1 are on and icon 2 is off. Setting each icon either way
        // also clears stars left from an earlier song.
        for (int i = 0; i < parent.ChildCount(); ++i) parent.GetChild(i)->GetGameObject().SetActive(i < stars);
    }
    StartTask(FitFontRoutine());
}

// Sets the label, then turns the row's layout group off for a frame and on again, which makes it
// arrange its children anew. The row is the banner's first child; without a banner, a child or a
// layout group only the label changes.
engine::Task PrepareWndMono::FitFontRoutine() {
    if (engine::ui::Text* label = m_bestTxt.Get()) label->SetText(data::TextLookup::Name(str::kPrepareBestKey));
    engine::ui::HorizontalLayoutGroup* layout = nullptr;
    if (engine::GameObject* banner = m_starInfoBanner.Get(); banner != nullptr && banner->GetTransform().ChildCount() > 0) {
        layout = banner->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::ui::HorizontalLayoutGroup>();
    }
    // Held weakly across the wait, as the row may be destroyed in that frame; the raw layout
    // pointer must not be used after it.
    engine::Ref<engine::ui::HorizontalLayoutGroup> row(layout);
    if (layout != nullptr) layout->SetEnabled(false);
    co_await engine::NextFrame();
    if (engine::ui::HorizontalLayoutGroup* again = row.Get()) again->SetEnabled(true);
}

// Leaves the transition window up for another 0.3 seconds. Start has already tested for it, but it
// may go during the wait, so it is tested again before Close.
engine::Task PrepareWndMono::WaitWindowRoutine() {
    co_await engine::WaitForSeconds(0.3f);
    if (app::TransitionWnd::Exist()) app::TransitionWnd::Instance().Close();
}

}  // namespace screens
