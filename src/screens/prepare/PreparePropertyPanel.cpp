/*
 * Shows the bonus of one chosen skin and keeps it current. Each click method that takes a record
 * ends in Show, which remembers the kind and the record, lets PickPanel choose between the two
 * child panels and then fills the chosen one's icon and texts. RefreshProperty replays that
 * remembered pair when an unlock or upgrade message arrives, so the number is worked out anew
 * through Value. The listeners live from Start to OnDestroy.
 */
#include "src/screens/prepare/PreparePropertyPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/core/EventNames.h"
#include "src/data/CardRuleTable.h"
#include "src/data/LanguageManager.h"
#include "src/screens/prepare/PrepareStrings.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(IPropertySkinPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(PropertySkinPanel, IPropertySkinPanel)
ENGINE_DEFINE_COMPONENT(PropertySkinSkillPanel, IPropertySkinPanel)
ENGINE_DEFINE_COMPONENT(PreparePropertyPanel, engine::Component)

namespace {

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void Hide(const engine::Component* c) {
    if (c != nullptr) c->GetGameObject().SetActive(false);
}

}  // namespace

void IPropertySkinPanel::DeclareFields(engine::FieldList<IPropertySkinPanel>& f) {
    f.Add("m_iconHp", &IPropertySkinPanel::m_iconHp);
    f.Add("m_iconScore", &IPropertySkinPanel::m_iconScore);
    f.Add("m_iconDiamond", &IPropertySkinPanel::m_iconDiamond);
    f.Add("m_iconCard", &IPropertySkinPanel::m_iconCard);
    f.Add("m_propertyNameTxt", &IPropertySkinPanel::m_propertyNameTxt);
    f.Add("m_propertyDetailTxt", &IPropertySkinPanel::m_propertyDetailTxt);
    f.Add("m_propertyDetailAddTxt", &IPropertySkinPanel::m_propertyDetailAddTxt);
}

// Does nothing here, and the plain panel inherits that, so Show can call it on either panel
// without asking which one it holds.
void IPropertySkinPanel::OnClickSword(const data::ShopItemData&) {}

void PropertySkinSkillPanel::DeclareFields(engine::FieldList<PropertySkinSkillPanel>& f) {
    f.Add("m_skillTxt", &PropertySkinSkillPanel::m_skillTxt);
}

void PropertySkinSkillPanel::OnClickSword(const data::ShopItemData& record) {
    IPropertySkinPanel::OnClickSword(record);
    if (!record.Skill.empty()) SetText(m_skillTxt.Get(), data::TextLookup::Name(record.Skill));
}

void PreparePropertyPanel::DeclareFields(engine::FieldList<PreparePropertyPanel>& f) {
    f.Add("m_SkinPanel", &PreparePropertyPanel::m_SkinPanel);
    f.Add("m_SkinSkillPanel", &PreparePropertyPanel::m_SkinSkillPanel);
}

void PreparePropertyPanel::Start() {
    // The handlers are members because OnDestroy has to hand the same ones back to RemoveListener;
    // they capture this, so they must not outlive the component.
    unlocked_ = core::MessageHandler([this](core::Message&) { RefreshProperty(); });
    upgraded_ = core::MessageHandler([this](core::Message&) { RefreshProperty(); });
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    listening_ = true;
}

void PreparePropertyPanel::OnDestroy() {
    // Without a finished Start there is nothing registered to take back.
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    }
    listening_ = false;
}

// Changes visibility only: the kind and record stay remembered, so a later unlock or upgrade
// message shows the panel again.
void PreparePropertyPanel::OnCloseAll() {
    Hide(m_SkinPanel.Get());
    Hide(m_SkinSkillPanel.Get());
}

int PreparePropertyPanel::Value(const data::ShopItemData& record) {
    // Level 1 gives the plain AddNum, and each level above it adds LvAddNum: with AddNum 10 and
    // LvAddNum 2, level 3 gives 10 + 2 * 2 = 14.
    return record.AddNum + record.LvAddNum * (record.CurrentLv() - 1);
}

void PreparePropertyPanel::PickPanel(const data::ShopItemData& record) {
    if (record.Skill.empty()) {
        currentPanel = m_SkinPanel.Get();
        Hide(m_SkinSkillPanel.Get());
    } else {
        currentPanel = m_SkinSkillPanel.Get();
        Hide(m_SkinPanel.Get());
    }
    if (IPropertySkinPanel* panel = currentPanel.Get()) panel->GetGameObject().SetActive(true);
}

void PreparePropertyPanel::Show(SkinPropertyKind kind, std::shared_ptr<data::ShopItemData> record) {
    // A null record leaves the last bonus on screen and still remembered.
    if (!record) return;
    currentKind = kind;
    currentItem = std::move(record);
    const data::ShopItemData& item = *currentItem;
    PickPanel(item);
    IPropertySkinPanel* panel = currentPanel.Get();
    if (panel == nullptr) return;
    // The order must follow SkinPropertyKind from Hp on, since entry i belongs to kind i + 1: for
    // Diamond (3) only i = 2 is switched on and the other three go off.
    const engine::Ref<engine::GameObject>* icons[] = {&panel->m_iconHp, &panel->m_iconScore, &panel->m_iconDiamond,
                                                      &panel->m_iconCard};
    for (int i = 0; i < 4; ++i) {
        if (engine::GameObject* icon = icons[i]->Get()) icon->SetActive(i + 1 == static_cast<int>(kind));
    }
    // Only the score bonus writes the skill text: a skill panel keeps the text of the last score
    // skin it showed (kept as the game has it).
    if (kind == SkinPropertyKind::Score) panel->OnClickSword(item);
    const int value = Value(item);
    const std::string suffix(str::kPrepareBonusPercent);
    switch (kind) {
        case SkinPropertyKind::Hp:
            SetText(panel->PropertyNameTxt(), data::TextLookup::Name(str::kPreparePropertyHpKey));
            SetText(panel->PropertyDetailTxt(), std::string(str::kPrepareBonusPrefix) + std::to_string(value));
            break;
        case SkinPropertyKind::Score:
            SetText(panel->PropertyNameTxt(), data::TextLookup::Name(str::kPreparePropertyScoreKey));
            SetText(panel->PropertyDetailTxt(), std::to_string(value) + suffix);
            break;
        case SkinPropertyKind::Diamond:
            SetText(panel->PropertyNameTxt(), data::TextLookup::Name(str::kPreparePropertyDiamondKey));
            SetText(panel->PropertyDetailTxt(), std::to_string(value) + suffix);
            break;
        // The name line carries the combo needed, and the detail adds the skin's bonus to the rule
        // table's own card count: a bonus of 2 on a rule of 1 shows 3.
        case SkinPropertyKind::IncreaseCard: {
            const data::CardRuleTable& rules = data::CardRuleTable::Instance();
            SetText(panel->PropertyNameTxt(), std::to_string(rules.NeedCombo()) + std::string(str::kPrepareCardComboText));
            SetText(panel->PropertyDetailTxt(),
                    std::string(str::kPrepareCardGetText) + std::to_string(value + rules.ReachComboGetCardNum()));
            break;
        }
        case SkinPropertyKind::Null: break;
    }
}

void PreparePropertyPanel::RefreshProperty() {
    // A message that comes before the first bonus was shown has nothing to repeat.
    if (currentKind == SkinPropertyKind::Null || !currentItem) return;
    Show(currentKind, currentItem);
}

}  // namespace screens
