#pragma once
// src/screens/progress/LevelUpGetSongsWnd.h — the window after the level-up reward window: it
// adds the cards the claimed prize picked to the player's items and shows them in rows of up to
// four buttons, then rows of up to four of the songs of the player's level, sliding in from the
// left. Its confirm first opens, one at a time, the card-unlocked windows the card animations
// queued (grade S, then A, then B; the last queued of a grade first), then leaves for the main
// window. The window keeps its own copy of the cards it was given. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/SongData.h"
#include "src/screens/progress/LevelItems.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabLevelUpGetSongsWnd = "Prefabs/UI/LevelUpGetSongsWnd";

// A row of the window: its title (shown on the first row of its kind) and its layout entry.
class ILevelUpCellGroup : public engine::Component {
    ENGINE_COMPONENT(ILevelUpCellGroup)
public:
    engine::Ref<engine::ui::RectTransform> m_titleRts;
    engine::Ref<engine::ui::RectTransform> m_rts;
    engine::Ref<engine::ui::LayoutElement> m_layoutEle;
    static void DeclareFields(engine::FieldList<ILevelUpCellGroup>& f);

    engine::ui::RectTransform* Rts() const { return m_rts.Get(); }
    engine::ui::LayoutElement* LayoutEle() const { return m_layoutEle.Get(); }

protected:
    // Makes one entry of `path` under the row; null when the template is missing. Four entries
    // share a row: one wider than its share is scaled down to it.
    engine::GameObject* MakeEntry(const std::string& path);
    void ShowTitle(int row);
};

class LevelUpCellGroupCard : public ILevelUpCellGroup {
    ENGINE_COMPONENT(LevelUpCellGroupCard)
public:
    std::string m_shopBtnPrefab;
    static void DeclareFields(engine::FieldList<LevelUpCellGroupCard>& f);
    void SetData(std::shared_ptr<data::ShopItemData> shopItemData, int row);
};

class LevelUpCellGroupSong : public ILevelUpCellGroup {
    ENGINE_COMPONENT(LevelUpCellGroupSong)
public:
    std::string m_songCoverPrefab;
    static void DeclareFields(engine::FieldList<LevelUpCellGroupSong>& f);
    void SetData(std::shared_ptr<data::SongData> songData, int row);
};

class LevelUpGetSongsWndMono : public engine::Component {
    ENGINE_COMPONENT(LevelUpGetSongsWndMono)
public:
    engine::Ref<engine::ui::Button> m_confirmBtn;
    engine::Ref<engine::ParticleSystem> m_subTitleEffect;
    engine::Ref<engine::ui::RectTransform> m_layoutGroup;
    std::string m_levelUpCellGroupCard;
    std::string m_levelUpCellGroupSong;
    engine::Ref<engine::ui::RectTransform> m_playerPos;
    static void DeclareFields(engine::FieldList<LevelUpGetSongsWndMono>& f);

    // Keeps a copy of the cards and shows them with the level's songs (once per call).
    void SetData(const ShopItemCards& cards);
    // Opens the next queued card-unlocked window; false when none is queued.
    bool ShowNextUnlockedCard();
    void OnClickConfirm();
    const std::vector<engine::Ref<engine::ui::RectTransform>>& Rows() const { return rowRts_; }

    void Start() override;
    void OnDestroy() override;

private:
    void ShowCardsAndSongs();
    template <typename Row>
    Row* MakeRow(const std::string& path);
    void PlayRowsSlideIn();
    engine::Task SlideInRoutine(engine::Ref<engine::ui::RectTransform> row, engine::Ref<engine::ui::LayoutElement> entry);
    void PreparePlayer();
    engine::Task PlayerRoutine();
    void OnCardWindowClosed(core::Message& message);

    ShopItemCards cards_;
    std::vector<engine::Ref<engine::ui::RectTransform>> rowRts_;
    std::vector<engine::Ref<engine::ui::LayoutElement>> rowLayouts_;
    bool listening_ = false;
};

class LevelUpGetSongsWnd : public ui::WindowBase<LevelUpGetSongsWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabLevelUpGetSongsWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

    void SetData(const ShopItemCards& cards) {
        if (LevelUpGetSongsWndMono* view = m_view.Get()) view->SetData(cards);
    }
    LevelUpGetSongsWndMono* View() const { return m_view.Get(); }
    engine::Ref<LevelUpGetSongsWndMono> m_view;

protected:
    void OnCreate() override;
    void OnClose() override;
};

}  // namespace screens
