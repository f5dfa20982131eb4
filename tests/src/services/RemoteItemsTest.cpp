// The downloadable riders, boards and swords as the local resource server offers them
// (resources_remote/site): every name the game asks the catalogue for is there, and a shop
// download through the download manager arrives verified, is kept by the character manager and
// is worn with its colours.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Renderer.h"
#include "engine/store/Prefs.h"
#include "src/core/GameConst.h"
#include "src/core/GameShaders.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkinStrings.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "src/screens/shop/ShopDownloadObj.h"
#include "src/services/DownloadManager.h"
#include "tests/src/assets/AssetsFixture.h"
#include "tests/src/gameplay/skins/ColorRegistry.h"
#include "tests/src/gameplay/skins/ShippedContent.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/LogLines.h"

namespace services {
namespace {

namespace fs = std::filesystem;
namespace skins = gameplay::skins;

// Built from the source folder, so the tests do not depend on the directory they run in. The
// server offers this folder, and the tests also read it directly to compare what arrived with what
// was offered.
const fs::path kSite = fs::path(GAME_SOURCE_DIR) / "resources_remote/site";

// The LoadMode 1 records of the shipped tables.
std::vector<std::shared_ptr<data::ShopItemData>> DownloadableItems() {
    std::vector<std::shared_ptr<data::ShopItemData>> items;
    // Generic because the three tables hold different record types; each is stored as a pointer to
    // the common ShopItemData. The pointers share the records, so nothing is copied.
    auto add = [&](const auto& records) {
        for (const auto& record : records) {
            if (record->LoadMode == 1) items.push_back(record);
        }
    };
    add(data::ActorTable::Instance().GetAllItem());
    add(data::SkateTable::Instance().GetAllItem());
    add(data::SwordTable::Instance().GetAllItem());
    return items;
}

// Sets up a game that knows the shipped tables and takes its downloads from a local server over
// kSite, with its own preferences file and newly made managers for each test.
class RemoteItemsTest : public assets_test::AssetsFixture {
protected:
    // The order matters. The base comes first, since root, engine and server belong to it, and the
    // resources path must be set before the tables are reloaded, because they are read from there.
    void SetUp() override {
        AssetsFixture::SetUp();
        core::GameShaders::Register();
        engine::Paths::SetResourcesPath(skins::testing::kResources);
        engine::Prefs::Open(root / "persistent/prefs.sqlite");
        engine::Platform::Reset();
        engine::Platform::Install(*engine);
        data::ActorTable::Instance().Reload();
        data::ClothTable::Instance().Reload();
        data::SkateTable::Instance().Reload();
        data::SwordTable::Instance().Reload();
        server.ServeFolder(kSite);
        Loader().SetRemoteurl(RemotePattern());
        // Both managers live beyond a single test; forgetting them keeps queues and templates of
        // an earlier test out of this one.
        DownloadManager::ForgetInit();
        skins::PlayerManager::ForgetInit();
        skins::testing::MakeColorRegistry();
        engine::GameObject::Create("PlayerParent")->AddComponent<gameplay::PlayerParent>();
        data::GameState::IsInGame = false;
    }
    void TearDown() override {
        engine::Platform::Reset();
        // The preferences are closed before the base is torn down, because their file lies under
        // the fixture's root.
        engine::Prefs::Close();
        engine::Paths::SetResourcesPath({});
        AssetsFixture::TearDown();
    }
    // Read from the folder itself, not through the server, so that it can serve as the reference
    // for what was downloaded.
    static nlohmann::json SiteCatalogue() { return nlohmann::json::parse(assets_test::ReadFile(kSite / "catalog.json")); }
};

TEST_F(RemoteItemsTest, EveryNameTheGameAsksForADownloadableItemIsServed) {
    const nlohmann::json catalog = SiteCatalogue();
    std::string why;
    // The game's own parser must accept the catalogue first; the lookups below then use the raw
    // JSON.
    ASSERT_TRUE(assets::AssetCatalog::Parse(catalog.dump(), why)) << why;
    const auto& addresses = catalog["addresses"];
    // The ASSERT leaves only this lambda, so a missing address is reported and the loop goes on to
    // the next one. It also guards the lookup after it, since operator[] on a const JSON object
    // needs an existing key.
    auto expectAsset = [&](const std::string& address, const std::string& kind) {
        ASSERT_TRUE(addresses.contains(address)) << address;
        EXPECT_EQ(addresses[address]["kind"], kind) << address;
    };
    const auto items = DownloadableItems();
    // With no items the loop below would check nothing and still pass.
    ASSERT_FALSE(items.empty());
    for (const auto& item : items) {
        SCOPED_TRACE(item->Id);
        expectAsset(item->Model, "Template");
        // A download key may be a single address or a label, so either place will do.
        for (const std::string& key : item->DownloadKeys()) {
            EXPECT_TRUE(addresses.contains(key) || catalog["labels"].contains(key)) << key;
        }
        if (item->SkinType() == data::SkinType::Skate) {
            const std::string c = std::string(skins::str::kSkateColorSeparator);
            // Board colours are numbered from 0, so a board needs the suffixes 0 to 3. Sword
            // colours below are numbered from 1 to 4.
            for (int i = 0; i < 4; ++i) expectAsset(item->Model + c + std::to_string(i), "Material");
        }
        const std::string c = std::string(skins::str::kSwordColorSeparator);
        // The cast gives null for riders and boards, which skip this block, as do swords with
        // Color 1. The others need five assets of one kind, four numbered and one default:
        // materials when Color is 3, textures otherwise.
        if (const auto* sword = dynamic_cast<const data::SwordData*>(item.get()); sword != nullptr && sword->Color != 1) {
            const std::string kind = sword->Color == 3 ? "Material" : "Texture";
            for (int i = 1; i <= 4; ++i) expectAsset(item->Model + c + std::to_string(i), kind);
            expectAsset(item->Model + std::string(skins::str::kSwordDownloadedDefaultSuffix), kind);
        }
    }
    // The packages are the ones catalogued: a source changed without make-sample shows here.
    for (const auto& [name, bundle] : catalog["bundles"].items()) {
        const std::string bytes = assets_test::ReadFile(kSite / "catalog" / bundle["file"].get<std::string>());
        // Size and hash are both taken from the bytes on disk, so a package that no longer matches
        // its catalogue entry is named here, before a download would fail on it.
        EXPECT_EQ(bytes.size(), bundle["size"].get<std::size_t>()) << name;
        EXPECT_EQ(assets_test::Hash(bytes), bundle["hash"]) << name;
    }
}

// A fresh device (no catalogue saved): the shop asks for a rider, two swords (texture and
// material colours) and a board; each arrives with its hash checked, the rider wears them, and a
// later start finds them on the device.
TEST_F(RemoteItemsTest, AShopDownloadArrivesVerifiedAndIsWornWithItsColours) {
    // The two swords stand for the two ways of colouring. The checks further down rely on 4124
    // using textures and 4120 using materials in the shipped table.
    const int actorId = 3005, textureSword = 4124, materialSword = 4120, skateId = 5108;
    std::vector<std::shared_ptr<data::ShopItemData>> records{
        data::ActorTable::Instance().GetItem(actorId), data::SwordTable::Instance().GetItem(textureSword),
        data::SwordTable::Instance().GetItem(materialSword), data::SkateTable::Instance().GetItem(skateId)};
    // Created before the first download, so that the check at the end of the test covers the whole
    // run.
    test_support::ExpectedErrors log;
    std::vector<int> loaded;
    std::vector<screens::ShopDownloadObj*> marks;
    for (const auto& record : records) {
        ASSERT_TRUE(record);
        ASSERT_EQ(record->LoadMode, 1);
        // If the model counted as loaded already, the checks after the download would prove
        // nothing.
        ASSERT_FALSE(record->PlayerModelLoaded());
        auto* mark = engine::GameObject::Create("mark")->AddComponent<screens::ShopDownloadObj>();
        mark->m_loadingImg = engine::GameObject::Create("cover")->AddComponent<engine::ui::Image>();
        marks.push_back(mark);
        // The four requests are made one after another without waiting. The callback writes to a
        // local vector by reference, which is sound because the test waits for the queue to empty
        // before it goes on.
        DownloadManager::Instance()->DownloadPlayerModel(record, mark, [&](int id) { loaded.push_back(id); });
    }
    ASSERT_TRUE(StepUntil([] { return DownloadManager::Instance()->downloadQueue.empty(); }, 0.005f, 6000, 30.0));
    // The callbacks must come in the order of the requests, once for each item.
    EXPECT_EQ(loaded, (std::vector<int>{actorId, textureSword, materialSword, skateId}));

    const nlohmann::json catalog = SiteCatalogue();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        SCOPED_TRACE(record->Model);
        EXPECT_TRUE(record->PlayerModelLoaded());
        EXPECT_FLOAT_EQ(marks[i]->progress, 1.0f);
        // The bundle is looked up by the record's Model, so for these items the package bears the
        // model's name.
        const auto& bundle = catalog["bundles"][record->Model];
        const std::string kept = assets_test::ReadFile(Cache() / "catalog" / bundle["file"].get<std::string>());
        // The hash ties the kept file to the catalogue, and the comparison after it ties the file
        // to the bytes on the server. Together they show that the package was stored unchanged.
        EXPECT_EQ(assets_test::Hash(kept), bundle["hash"]);
        EXPECT_EQ(kept, assets_test::ReadFile(kSite / "catalog" / bundle["file"].get<std::string>()));
    }
    EXPECT_TRUE(fs::exists(Cache() / "catalog.json")) << "the catalogue is kept for later starts";

    // Worn: the rider from the character manager's templates, its sword and board from the caches.
    skins::PlayerManager* manager = skins::PlayerManager::Instance();
    const auto actor = data::ActorTable::Instance().GetItem(actorId);
    data::GameState::ReviewPlayerId = actorId;
    manager->LoadPlayer(actor->Model, *actor, false, false);
    auto* human = dynamic_cast<gameplay::PlayerHuman*>(manager->player.Get());
    // An ASSERT, because the lines below use human and its WeaponParent and SkateParent.
    ASSERT_NE(human, nullptr);
    ASSERT_TRUE(human->BodyRenderer) << "the rider's model came with its package";
    Step(0.016f);
    skins::SwordSkinChanger& swords = skins::SwordSkinChanger::Instance();
    for (int id : {textureSword, materialSword}) {
        SCOPED_TRACE(id);
        // ChangeSkin is called between StartSkinUtil and EndSkinUtil, for each sword and again for
        // the board below.
        swords.StartSkinUtil();
        engine::GameObject* sword = swords.ChangeSkin(id, std::string(core::GameConst::SwordFolderName), "",
                                                      human->WeaponParent.Get(), {}, false);
        swords.EndSkinUtil();
        ASSERT_NE(sword, nullptr);
        EXPECT_NE(sword->GetComponent<skins::ISword>(), nullptr);
        EXPECT_NE(sword->GetComponentInChildren<engine::Renderer>(true), nullptr) << "the sword's model";
        // ChangeSkin returns the sword at once, while its colours are still being fetched. The
        // colour caches may be read only after InChangeSkin has turned false.
        ASSERT_TRUE(StepUntil([&] { return !swords.InChangeSkin(); }));
        // Each kind of sword fills its own cache: textures go to ColorSpriteDic, materials to
        // ColorMaterials. Both must hold the four numbered colours, with the default kept apart
        // from them.
        if (id == textureSword) {
            ASSERT_EQ(swords.ColorSpriteDic.size(), 4u);
            for (const auto& [key, texture] : swords.ColorSpriteDic) EXPECT_TRUE(texture) << key;
            EXPECT_TRUE(swords.ColorSpriteDefault);
        } else {
            ASSERT_EQ(swords.ColorMaterials.size(), 4u);
            for (const auto& material : swords.ColorMaterials) EXPECT_TRUE(material);
            EXPECT_TRUE(swords.ColorMaterialDefault);
        }
    }
    skins::SkateSkinChanger& skates = skins::SkateSkinChanger::Instance();
    skates.StartSkinUtil();
    engine::GameObject* skate =
        skates.ChangeSkin(skateId, std::string(core::GameConst::SkateFolderName), "", human->SkateParent.Get(), {}, false);
    skates.EndSkinUtil();
    ASSERT_NE(skate, nullptr);
    auto* board = skate->GetComponent<skins::ISkate>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->m_renderer);
    // The colour change takes effect some steps later, so the old material is kept and the test
    // waits until the renderer has a different one.
    const auto before = board->m_renderer->GetSharedMaterial();
    board->ChangeColor(2);
    ASSERT_TRUE(StepUntil([&] { return board->m_renderer->GetSharedMaterial() != before; }));
    // Shows that the downloaded material found the game's shader, which SetUp registered.
    EXPECT_EQ(board->m_renderer->GetSharedMaterial()->GetShader()->Name(), "Game/Toon");

    // A later start: nothing in memory, the saved catalogue and the packages on the device. The
    // start-up preload finds the rider there, keeps its flag and takes its template, offline.
    assets::AssetCatalog::Reset();
    // Emptied so that the request count below covers only the preload and not the downloads before
    // it.
    server.ClearRequests();
    auto preload = manager->StartTask(manager->PreloadAllNewDownloadedPlayer());
    ASSERT_TRUE(StepUntil([&] { return !preload.IsRunning(); }));
    EXPECT_TRUE(actor->PlayerModelLoaded());
    // The flag alone is not enough: the rider's template must be in the manager as well, under its
    // model name.
    EXPECT_TRUE(manager->m_actorTemplates.contains(actor->Model));
    // Zero requests for the catalogue means that the saved copy was used.
    EXPECT_EQ(server.RequestCount("/catalog.json"), 0);
    // Only the complaints about missing hit sounds are accepted; anything else that was logged
    // during the test fails it.
    EXPECT_EQ(test_support::Complaints(log, skins::testing::kHitSoundsMissing), "");
}

}  // namespace
}  // namespace services
