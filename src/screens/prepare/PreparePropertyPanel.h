#pragma once
// src/screens/prepare/PreparePropertyPanel.h — the bonus of the skin the preparation's skin list
// has centred: its kind, name and size at the skin's card level, and for a skin with a skill the
// skill's text. One of two panels shows at a time: the plain one, or the skill one for a skin
// with a skill. An unlock or upgrade shows the last bonus again with the new level.
// Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ShopItemData.h"

namespace screens {

enum class SkinPropertyKind : int { Null = 0, Hp = 1, Score = 2, Diamond = 3, IncreaseCard = 4 };

class IPropertySkinPanel : public engine::Component {
    ENGINE_COMPONENT(IPropertySkinPanel)
public:
    engine::Ref<engine::GameObject> m_iconHp, m_iconScore, m_iconDiamond, m_iconCard;
    engine::Ref<engine::ui::Text> m_propertyNameTxt;
    engine::Ref<engine::ui::Text> m_propertyDetailTxt;
    engine::Ref<engine::ui::Text> m_propertyDetailAddTxt;

    static void DeclareFields(engine::FieldList<IPropertySkinPanel>& f);

    engine::GameObject* IconHp() const { return m_iconHp.Get(); }
    engine::GameObject* IconScore() const { return m_iconScore.Get(); }
    engine::GameObject* IconDiamond() const { return m_iconDiamond.Get(); }
    engine::GameObject* IconCard() const { return m_iconCard.Get(); }
    engine::ui::Text* PropertyNameTxt() const { return m_propertyNameTxt.Get(); }
    engine::ui::Text* PropertyDetailTxt() const { return m_propertyDetailTxt.Get(); }
    engine::ui::Text* PropertyDetailAddTxt() const { return m_propertyDetailAddTxt.Get(); }

    virtual void OnClickSword(const data::ShopItemData& record);
};

class PropertySkinPanel : public IPropertySkinPanel {
    ENGINE_COMPONENT(PropertySkinPanel)
};

class PropertySkinSkillPanel : public IPropertySkinPanel {
    ENGINE_COMPONENT(PropertySkinSkillPanel)
public:
    engine::Ref<engine::ui::Text> m_skillTxt;

    static void DeclareFields(engine::FieldList<PropertySkinSkillPanel>& f);

    // Writes the skill's text of a skin with a skill.
    void OnClickSword(const data::ShopItemData& record) override;
};

class PreparePropertyPanel : public engine::Component {
    ENGINE_COMPONENT(PreparePropertyPanel)
public:
    engine::Ref<PropertySkinPanel> m_SkinPanel;
    engine::Ref<PropertySkinSkillPanel> m_SkinSkillPanel;

    static void DeclareFields(engine::FieldList<PreparePropertyPanel>& f);

    void Start() override;
    void OnDestroy() override;

    void Init() {}
    void OnCloseAll();
    void OnClickGoodsBtn() {}
    void OnClickHP(std::shared_ptr<data::ShopItemData> record) { Show(SkinPropertyKind::Hp, std::move(record)); }
    void OnClickScore(std::shared_ptr<data::ShopItemData> record) { Show(SkinPropertyKind::Score, std::move(record)); }
    void OnClickDiamond(std::shared_ptr<data::ShopItemData> record) { Show(SkinPropertyKind::Diamond, std::move(record)); }
    void OnClickCard(std::shared_ptr<data::ShopItemData> record) { Show(SkinPropertyKind::IncreaseCard, std::move(record)); }

    // The bonus of a record at its current card level.
    static int Value(const data::ShopItemData& record);

    IPropertySkinPanel* CurrentPanel() const { return currentPanel.Get(); }
    SkinPropertyKind CurrentKind() const { return currentKind; }

private:
    void Show(SkinPropertyKind kind, std::shared_ptr<data::ShopItemData> record);
    void PickPanel(const data::ShopItemData& record);
    void RefreshProperty();

    engine::Ref<IPropertySkinPanel> currentPanel;
    std::shared_ptr<data::ShopItemData> currentItem;
    SkinPropertyKind currentKind = SkinPropertyKind::Null;
    core::MessageHandler unlocked_, upgraded_;
    bool listening_ = false;
};

}  // namespace screens
