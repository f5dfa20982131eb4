// The shipped item templates of the lists and the shipped list templates that name them: each
// instantiates headless without an error line, its item component's fields resolve to the views
// that show the data, and each list builds its holders from the item templates.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/ui/UI.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerLevelTable.h"
#include "src/diy/DIYSongItem.h"
#include "src/screens/prepare/IPrepareBtnItem.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/screens/shop/ShopItems.h"
#include "src/screens/songs/SongItem.h"
#include "src/ui/lists/ListStrings.h"
#include "src/ui/lists/LoopSpinnerView.h"
#include "src/ui/lists/ScrollViewLevelPrefabs.h"
#include "src/ui/lists/ScrollViewMultipleChallengePrefabs.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"
#include "tests/src/ui/lists/ListFixture.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// Loads the item and list templates from the resources folder and checks that bound data reaches
// their views. One test instantiates the item templates by path, binds records to their components
// and reads the texts back; two more fill whole lists through ResetItems, let frames pass and
// inspect the holders that result. The last feeds in a list template whose item file cannot load.
// The fixture captures the log throughout, and the tests on shipped templates end by requiring it
// to hold no error. TextOf turns an unresolved text into a marker string, so a missing view fails
// a comparison instead of crashing.
std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->GetText() : "<no text>"; }

// The leading :: is needed: inside ui, a plain testing finds the namespace that holds ListFixture
// before it finds GoogleTest's.
class ShippedListTemplates : public ::testing::Test, public testing::ListFixture {
protected:
    ShippedListTemplates() {
        // Comes before any loading, since the shipped templates are found by paths relative to
        // this folder.
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
        // The interface system, as the game installs it: the templates' texts load their fonts.
        engine::ui::UI::Install(world.Engine());
        // The lists stretch over their window, here the whole reference screen.
        Canvas().SetSizeDelta({1080, 1920});
    }
    // Gives null when no template loads from the path, which the tests assert on before use. The
    // instance becomes a child of the canvas, so a stretched list takes the canvas size set above.
    GameObject* Load(const std::string& path) {
        auto prefab = engine::Resources::Load<engine::Template>(path);
        if (!prefab) return nullptr;
        return prefab->Instantiate(&Canvas(), false);
    }
    // Goes line by line instead of comparing a count, so a failure prints the text of the
    // offending message.
    void ExpectNoErrorLine() {
        for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
    }
    // As a member it is constructed before the constructor body runs, so errors logged while the
    // interface system is installed are caught as well as those from loading.
    engine::LogCapture log;
};

TEST_F(ShippedListTemplates, EachItemTemplateShowsItsDataThroughItsFields) {
    auto cloth = std::make_shared<data::ClothData>();
    cloth->Itemname = "Red coat";
    cloth->Lv = 3;
    auto song = std::make_shared<data::SongData>();
    song->Name = "Night ride";
    song->Author = "The band";
    auto level = std::make_shared<data::LevelData>();
    level->Lv = 12;
    auto challenge = std::make_shared<data::ChallengeSongData>();
    challenge->Name = "Steep";
    challenge->Author = "Someone";
    diy::DIYSongData own("my tune");
    own.SetStarNum(2);

    struct Case {
        const char* path;
        // Binds a record and checks what the views show; empty for templates without an item.
        std::function<void(GameObject&)> check;
    };
    // The callbacks hold the records above by reference, which works because they run within this
    // test. They return void, as the ASSERT macros demand; a failed ASSERT leaves just that
    // callback, and the loop goes on with the next template.
    const Case cases[] = {
        {"Prefabs/UI/Items/SongItem",
         [&](GameObject& go) {
             auto* item = go.GetComponent<screens::SongItem>();
             ASSERT_NE(item, nullptr);
             item->SetData(song);
             EXPECT_EQ(TextOf(item->songNameTxt), "Night ride");
             EXPECT_EQ(TextOf(item->authorTxt), "The band");
             // Find gives null for a child that is not there, so renaming the child in the
             // template without changing the constant fails here.
             EXPECT_NE(go.GetTransform().Find(std::string(lists::str::kSongCardInner)), nullptr);
             EXPECT_NE(go.GetTransform().Find(std::string(lists::str::kSongCardSeparator)), nullptr);
         }},
        {"Prefabs/UI/Items/DIYSongItem",
         [&](GameObject& go) {
             auto* item = go.GetComponent<diy::DIYSongItem>();
             ASSERT_NE(item, nullptr);
             item->SetData(&own);
             EXPECT_EQ(TextOf(item->m_nameTxt), "my tune");
             ASSERT_EQ(item->stars.size(), 3u);
             // Two stars of three: indexes 0 and 1 must be on and index 2 off.
             for (std::size_t i = 0; i < 3; ++i) {
                 ASSERT_TRUE(item->stars[i]) << i;
                 EXPECT_EQ(item->stars[i]->IsAtive(), i < 2) << i;
             }
             EXPECT_NE(go.GetTransform().Find(std::string(lists::str::kSongCardSeparator)), nullptr);
         }},
        {"Prefabs/UI/Items/LevelItemContainer",
         [&](GameObject& go) { EXPECT_NE(go.GetTransform().Find(std::string(lists::str::kLevelContainerStrip)), nullptr); }},
        {"Prefabs/UI/Items/PrepareBtnItem",
         [&](GameObject& go) {
             auto* item = go.GetComponent<screens::IPrepareBtnItem>();
             ASSERT_NE(item, nullptr);
             item->SetData(cloth);
             // Compares addresses: the item must hand back the very record it was given, not a
             // copy.
             EXPECT_EQ(item->TableItem(), cloth.get());
             // The text is the bare caption; the record's level, 3, does not appear in it.
             EXPECT_EQ(TextOf(item->m_lvTxt), "Lv");
         }},
        {"Prefabs/UI/Items/ShopBtnItem",
         [&](GameObject& go) {
             auto* item = go.GetComponent<screens::ShopBtnItem>();
             ASSERT_NE(item, nullptr);
             item->SetData(cloth);
             EXPECT_EQ(TextOf(item->nameText), "Red coat");
             EXPECT_NE(go.GetTransform().Find("Views"), nullptr);
         }},
        {"Prefabs/UI/Items/CardRewardShowItem",
         [&](GameObject& go) {
             auto* item = go.GetComponent<screens::CardRewardShowItem>();
             ASSERT_NE(item, nullptr);
             item->SetData(cloth.get());
             EXPECT_EQ(TextOf(item->nameText), "Red coat");
             EXPECT_NE(go.GetTransform().Find("Views"), nullptr);
         }},
        {"Prefabs/UI/Items/ShopSkinTab",
         [&](GameObject& go) {
             auto* tab = go.GetComponent<screens::ShopSkinTab>();
             ASSERT_NE(tab, nullptr);
             // Called on the component, yet the effect is checked on the whole object: the tab
             // must switch off the GameObject it sits on.
             tab->SetActive(false);
             EXPECT_FALSE(go.ActiveSelf());
         }},
        {"Prefabs/UI/Items/ShopGridRow",
         [&](GameObject& go) {
             engine::Transform* tab = go.GetTransform().Find(std::string(lists::str::kShopRowSubTitle));
             ASSERT_NE(tab, nullptr);
             EXPECT_NE(tab->GetGameObject().GetComponent<screens::ShopSkinTab>(), nullptr);
             engine::Transform* notice = go.GetTransform().Find(std::string(lists::str::kShopRowNoCloth));
             ASSERT_NE(notice, nullptr);
             // The notice is part of each row but starts switched off, so it stays hidden until
             // something turns it on.
             EXPECT_FALSE(notice->GetGameObject().ActiveSelf());
         }},
        {"Prefabs/UI/Items/LevelUpScrollItem",
         [&](GameObject& go) {
             auto* item = go.GetComponent<screens::LevelUpScrollItem>();
             ASSERT_NE(item, nullptr);
             item->SetData(level.get());
             // The text belongs to a nested item, so the reference to that item has to resolve as
             // well as the text's own.
             EXPECT_EQ(TextOf(item->m_levelShowItem->m_levelTxt), "12");
         }},
        {"Prefabs/UI/Items/ChallengeSongCard",
         [&](GameObject& go) {
             auto* item = go.GetComponent<screens::ChallengeSongCard>();
             ASSERT_NE(item, nullptr);
             item->SetData(challenge.get());
             EXPECT_EQ(TextOf(item->m_songNameTxt), "Steep");
             EXPECT_EQ(TextOf(item->m_authTxt), "Someone");
         }},
        {"Prefabs/UI/Items/ChallengeTop", {}},
        {"Prefabs/UI/Items/ChallengeBottom", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GameObject* go = Load(c.path);
        ASSERT_NE(go, nullptr);
        Step();
        // A plain Transform gives null here, so a template whose root is not a RectTransform stops
        // the test before its size is read.
        auto* rect = dynamic_cast<RectTransform*>(&go->GetTransform());
        ASSERT_NE(rect, nullptr);
        // Laid out for the 1080 × 1920 reference screen on an 8 unit grid.
        const engine::Vector2 size = rect->SizeDelta();
        // The width must lie between 8 and 1080 and on the grid, which 1080 = 135 × 8 meets
        // itself. The height is held to the grid alone.
        EXPECT_GE(size.x, 8.0f);
        EXPECT_LE(size.x, 1080.0f);
        EXPECT_EQ(static_cast<int>(size.x) % 8, 0) << size.x;
        EXPECT_EQ(static_cast<int>(size.y) % 8, 0) << size.y;
        // Templates without an item carry an empty function, and calling one would throw
        // std::bad_function_call.
        if (c.check) c.check(*go);
    }
    ExpectNoErrorLine();
}

TEST_F(ShippedListTemplates, EachListBuildsItsHoldersFromTheItemTemplates) {
    GameObject* objects[4] = {Load("Prefabs/UI/Lists/SongList"), Load("Prefabs/UI/Lists/PrepareSkinStrip"),
                              Load("Prefabs/UI/Lists/LevelList"), Load("Prefabs/UI/Lists/ChallengeList")};
    for (GameObject* go : objects) ASSERT_NE(go, nullptr);
    auto* songs = objects[0]->GetComponent<ScrollViewMultiplePrefabs>();
    auto* strip = objects[1]->GetComponent<LoopSpinnerView>();
    auto* levels = objects[2]->GetComponent<ScrollViewLevelPrefabs>();
    auto* challenges = objects[3]->GetComponent<ScrollViewMultipleChallengePrefabs>();
    ASSERT_TRUE(songs && strip && levels && challenges);
    Step();

    // One list takes mixed kinds through their common base. The order matters: 0 is the normal
    // song, 1 the own song and 2 the container, and the holder casts further down rely on these
    // indexes.
    std::vector<std::shared_ptr<SongListItemModel>> songModels;
    auto normal = std::make_shared<NormalSongCardModel>();
    normal->SongData = std::make_shared<data::SongData>();
    normal->SongData->Name = "first";
    songModels.push_back(normal);
    auto own = std::make_shared<DiySongCardModel>();
    own->SongData = std::make_shared<diy::DIYSongData>("own");
    songModels.push_back(own);
    auto container = std::make_shared<LevelContainerModel>();
    container->CntInOneDiff = 1;
    songModels.push_back(container);
    songs->Data()->ResetItems(songModels);

    std::vector<std::shared_ptr<PrepareSkinModel>> skins;
    for (int i = 0; i < 3; ++i) {
        auto m = std::make_shared<PrepareSkinModel>();
        auto cloth = std::make_shared<data::ClothData>();
        cloth->Lv = i + 1;
        m->TableItem = cloth;
        skins.push_back(m);
    }
    strip->Data()->ResetItems(skins);

    auto levelModel = std::make_shared<LevelModel>();
    levelModel->LevelData = std::make_shared<data::LevelData>();
    levelModel->LevelData->Lv = 7;
    levels->Data()->ResetItems(std::vector<std::shared_ptr<LevelItemModel>>{levelModel});

    auto card = std::make_shared<ChallengeSongModel>();
    card->SongDataChallenge = std::make_shared<data::ChallengeSongData>();
    card->SongDataChallenge->Name = "steep";
    // The card stands at index 1, behind the top panel. That is why the check below asks for at
    // least two visible holders and not three: the bottom panel may lie out of view.
    challenges->Data()->ResetItems(std::vector<std::shared_ptr<ChallengeItemModel>>{
        std::make_shared<ChallengeTopModel>(), card, std::make_shared<ChallengeBottomModel>()});
    Step(2);

    ASSERT_EQ(songs->VisibleItemsCount(), 3);
    // The cast gives null if the list built a holder of another kind for this entry, and the &&
    // chain below stops before that null is used.
    auto* first = dynamic_cast<NormalSongCardViewsHolder*>(songs->GetItemViewsHolder(0));
    ASSERT_TRUE(first && first->Item() && first->Separator());
    EXPECT_EQ(first->Item()->Song(), normal->SongData.get());
    EXPECT_EQ(TextOf(first->Item()->songNameTxt), "first");
    auto* second = dynamic_cast<DiySongCardViewsHolder*>(songs->GetItemViewsHolder(1));
    ASSERT_TRUE(second && second->Item());
    EXPECT_EQ(TextOf(second->Item()->m_nameTxt), "own");
    auto* third = dynamic_cast<LevelContainerViewsHolder*>(songs->GetItemViewsHolder(2));
    ASSERT_TRUE(third && third->Strip());

    ASSERT_GT(strip->VisibleItemsCount(), 0);
    // The number of visible holders is not assumed to equal the three records, so each holder's
    // item is compared with that holder's own Record() and not with a model by position.
    for (int v = 0; v < strip->VisibleItemsCount(); ++v) {
        PrepareSkinViewsHolder* h = strip->GetItemViewsHolder(v);
        ASSERT_TRUE(h->Item());
        EXPECT_EQ(h->Item()->TableItem(), h->Record());
    }

    ASSERT_EQ(levels->VisibleItemsCount(), 1);
    auto* row = dynamic_cast<LevelUpItemViewsHolder*>(levels->GetItemViewsHolder(0));
    ASSERT_TRUE(row && row->LevelUpScrollItem());
    EXPECT_EQ(TextOf(row->LevelUpScrollItem()->m_levelShowItem->m_levelTxt), "7");

    ASSERT_GE(challenges->VisibleItemsCount(), 2);
    auto* songCard = dynamic_cast<ChallengeSongViewsHolder*>(challenges->GetItemViewsHolder(1));
    ASSERT_TRUE(songCard && songCard->Card());
    EXPECT_EQ(TextOf(songCard->Card()->m_songNameTxt), "steep");
    ExpectNoErrorLine();
}

TEST_F(ShippedListTemplates, TheOwnSongStartEntryShowsItsFaceAtEachBinding) {
    GameObject* go = Load("Prefabs/UI/Lists/SongList");
    ASSERT_NE(go, nullptr);
    auto* songs = go->GetComponent<ScrollViewMultiplePrefabs>();
    ASSERT_NE(songs, nullptr);
    Step();
    // Static game state outlives a single test, so it is set here and not taken as an earlier test
    // left it.
    data::GameState::SetIsVIP(false);
    // Three results: true for the play face, false for the advert face, nullopt when entry 0 has
    // no start holder or no item. With a plain bool, a missing holder would pass for the advert
    // face in the second round.
    const auto playFace = [&]() -> std::optional<bool> {
        auto* holder = dynamic_cast<DiyStartCardViewsHolder*>(songs->GetItemViewsHolder(0));
        if (holder == nullptr || holder->Item() == nullptr) return std::nullopt;
        const diy::DIYStartItem& entry = *holder->Item();
        const bool play = entry.m_playBtn->GetGameObject().ActiveSelf();
        EXPECT_NE(play, entry.m_adBtn->GetGameObject().ActiveSelf()) << "one face at a time";
        return play;
    };
    // Started since the last import, then an import clears the flag: the list's next filling
    // asks for an advert again.
    for (const int started : {1, 0}) {
        SCOPED_TRACE(started);
        // Set before ResetItems, because the filling is what must pick up the flag: 1 has to give
        // the play button, 0 the advert button.
        data::GameState::SetDIYADIsAlreadyPlay(started);
        auto own = std::make_shared<DiySongCardModel>();
        own->SongData = std::make_shared<diy::DIYSongData>("own");
        own->IsEndOfOneDiff = true;
        songs->Data()->ResetItems(std::vector<std::shared_ptr<SongListItemModel>>{DiyStartCardModel::Make(), own});
        Step(2);
        ASSERT_EQ(songs->VisibleItemsCount(), 2);
        EXPECT_EQ(playFace(), std::optional<bool>(started == 1));
    }
    ExpectNoErrorLine();
}

TEST_F(ShippedListTemplates, AnItemTemplateFileThatDoesNotLoadIsReportedAndLeavesNoTemplate) {
    // The template comes from text, with levelPrefab naming a file that does not load. Parsing
    // must still give a template: the failure shows as an error line and an empty field, not as
    // null.
    auto bad = engine::Template::FromJson(
        R"({"name": "L", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
            "components": [{"type": "ScrollViewLevelPrefabs", "fields": {"Parameters": {"levelPrefab": "Prefabs/UI/Items/Nothing"}}}]})",
        "bad list");
    ASSERT_NE(bad, nullptr);
    EXPECT_GT(log.Count(engine::LogChannel::Error), 0);
    // The component is read from the template's own root, so no instance is needed to see the
    // empty field.
    auto* list = bad->Root()->GetComponent<ScrollViewLevelPrefabs>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->Parameters.levelPrefab);
}

}  // namespace
}  // namespace ui
