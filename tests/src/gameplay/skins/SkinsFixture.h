/*
 * Builds the small game that the skin tests run in, from tables to a live player. SetUp writes the
 * tables and has the data singletons reload them, then adds the colour registry, the player parent
 * and the JSON templates; after that a test calls Live to load an actor through PlayerManager.
 * Rows and templates are tied together by model name, and some rows have no template on purpose,
 * to drive the fallback and the refusals. The level flags live outside the world, so TearDown
 * resets them.
 */
#pragma once
// A headless world for the skin tests: small item tables (the shipped columns, rows of our own),
// small templates of actors, skates, swords and cloths built from primitives, the palette
// registry and a player parent. Templates and tables live with the tests; only the defaults ship.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3D.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/gameplay/skins/ColorRegistry.h"
#include "tests/support/ExpectedErrors.h"

namespace gameplay::skins::testing {

// One row of a test table: the named cells, the rest left empty (0).
using Row = std::map<std::string, std::string>;

// The shipped table's title and columns with `rows` (cells not named: the shipped defaults' kind).
inline std::string TableText(const std::string& name, const std::vector<Row>& rows) {
    // Takes just the title and header lines from the shipped table, so the column order follows
    // that file. With columns Id, Model and AddType, a row naming Id 3001 and AddType 1 becomes
    // 3001, an empty cell and 1.
    std::ifstream shipped(std::filesystem::path(GAME_SOURCE_DIR) / "resources/Tables" / (name + ".txt"));
    std::string title, header;
    std::getline(shipped, title);
    std::getline(shipped, header);
    std::vector<std::string> columns;
    std::stringstream cells(header);
    for (std::string c; std::getline(cells, c, '\t');) columns.push_back(c);
    std::string text = title + "\n" + header + "\n";
    for (const Row& row : rows) {
        // Goes by the header and not by the map, which is sorted by key. A key that matches no
        // column is dropped without a message, so a misspelt name leaves the default in the cell.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            auto it = row.find(columns[i]);
            const bool number = columns[i] == "Lv" || columns[i] == "LoadMode" || columns[i] == "AddType" || columns[i] == "AddNum" ||
                                columns[i] == "LvAddNum" || columns[i] == "Tag" || columns[i] == "Weight" || columns[i] == "Color" ||
                                columns[i] == "PlayerId" || columns[i] == "DefaultClothId" || columns[i] == "Radius";
            // A named cell wins, then LockType, Grade and Lv have their own defaults. Lv is also
            // in the number list, but its test comes first, so it becomes 1 and not 0.
            std::string cell = it != row.end() ? it->second : (columns[i] == "LockType" ? "F" : columns[i] == "Grade" ? "B" : columns[i] == "Lv" ? "1" : number ? "0" : "");
            if (columns[i] == "LockNum" && it == row.end()) cell = "0";
            if ((columns[i] == "ShopPos" || columns[i] == "IAPPos" || columns[i] == "ShopRotate" || columns[i] == "IAPRotate") && it == row.end()) cell = "0|0|0";
            // A scale left at zero would flatten the object, so the default is one on each axis.
            if ((columns[i] == "ShopScale" || columns[i] == "IAPScale") && it == row.end()) cell = "1|1|1";
            text += cell + (i + 1 < columns.size() ? "\t" : "\n");
        }
    }
    return text;
}


class SkinsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene3D::Install(world.Engine());
        // Actor 3001 has a buff of its own, 2 hit points plus 3 for each level above the first;
        // the other three have AddType 0 and grant nothing.
        WriteTable("Actors", {{{"Id", "3001"}, {"Model", "actor_rin"}, {"DefaultClothId", "3101"}, {"AddType", "1"}, {"AddNum", "2"}, {"LvAddNum", "3"}},
                              {{"Id", "3020"}, {"Model", "actor_mika"}, {"DefaultClothId", "3201"}},
                              {{"Id", "3031"}, {"Model", "actor_bo"}, {"DefaultClothId", "3301"}},
                              {{"Id", "3033"}, {"Model", "actor_tala"}, {"DefaultClothId", "3401"}}});
        // 3101, 3201, 3301 and 3401 are the default cloths of the four actors. 3110 and 3210 are
        // second cloths for 3001 and 3020, used to test the antlers.
        WriteTable("Cloths", {{{"Id", "3101"}, {"Model", "cloth_3101"}, {"PlayerId", "3001"}, {"AddType", "1"}, {"AddNum", "1"}},
                              {{"Id", "3110"}, {"Model", "cloth_3110"}, {"PlayerId", "3001"}},
                              {{"Id", "3201"}, {"Model", "cloth_3201"}, {"PlayerId", "3020"}},
                              {{"Id", "3210"}, {"Model", "cloth_3210"}, {"PlayerId", "3020"}},
                              {{"Id", "3301"}, {"Model", "cloth_3301"}, {"PlayerId", "3031"}, {"AddType", "1"}, {"AddNum", "2"}},
                              {{"Id", "3401"}, {"Model", "cloth_3401"}, {"PlayerId", "3033"}}});
        std::vector<Row> skates;
        for (int id = 5101; id <= 5115; ++id) {
            if (id == 5113) continue;  // the seasonal board is out of season in tests
            // AddNum follows the id, so boards can be told apart by their score buff: 5101 gives
            // 101 % and 5115 gives 115 %.
            skates.push_back({{"Id", std::to_string(id)}, {"Model", "skate_" + std::to_string(id)}, {"AddType", "2"}, {"AddNum", std::to_string(100 + id - 5100)}});
        }
        // LoadMode 1 marks a board that has to be downloaded. WriteTemplates makes no model for
        // it, so equipping it falls back to the default.
        skates.push_back({{"Id", "5116"}, {"Model", "skate_5116"}, {"LoadMode", "1"}});
        WriteTable("Skates", skates);
        std::vector<Row> swords;
        for (int id : {4101, 4102, 4120, 4121, 4123, 4124, 4132, 4134, 4135}) {
            swords.push_back({{"Id", std::to_string(id)}, {"Model", "sword_" + std::to_string(id)}, {"AddType", "2"}, {"AddNum", "110"}, {"Skill", "skill" + std::to_string(id)}, {"Color", "0"}});
        }
        // Index 1 is sword 4102, by its place in the list above; inserting an id before it would
        // give the Color to another sword.
        swords[1]["Color"] = "1";
        swords.push_back({{"Id", "4140"}, {"Model", "sword_4140"}, {"Color", "3"}});
        swords.push_back({{"Id", "4141"}, {"Model", "sword_4141"}, {"LoadMode", "1"}});
        swords.push_back({{"Id", "4142"}, {"Model", "../x"}});
        swords.push_back({{"Id", "4143"}, {"Model", "a/b"}});
        WriteTable("Swords", swords);
        // The table singletons outlive a test's world, so they must be read again once the new
        // files are written.
        data::ActorTable::Instance().Reload();
        data::ClothTable::Instance().Reload();
        data::SkateTable::Instance().Reload();
        data::SwordTable::Instance().Reload();

        MakeColorRegistry();
        engine::GameObject::Create("PlayerParent")->AddComponent<PlayerParent>();
        WriteTemplates();
        manager = PlayerManager::Instance();
        data::GameState::IsInGame = false;
    }
    void TearDown() override {
        // gtest runs this after a failed test too, so a test that sets IsInGame does not pass it
        // on to the next one.
        data::GameState::IsInGame = false;
        manager->isPlayGame = false;
    }

    void WriteTable(const std::string& name, const std::vector<Row>& rows) {
        world.WriteResource("Tables/" + name + ".txt", TableText(name, rows));
    }

    // A human actor: model transform, body with three body parts, the four attachment points,
    // antlers and change effects.
    static std::string ActorJson(const std::string& name) {
        // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. A
        // "ref" points to the object with that id further down, so ids and refs have to change
        // together. The antlers begin inactive, which the antler test relies on.
        return R"({"name": ")" + name + R"(", "id": "root",
 "components": [
  {"type": "PlayerHuman", "fields": {"ModelTs": {"ref": "model", "component": "Transform"},
     "BodyRenderer": {"ref": "body", "component": "MeshRenderer"},
     "WeaponParent": {"ref": "weapon", "component": "Transform"}, "SkateParent": {"ref": "skate", "component": "Transform"},
     "ClothParent": {"ref": "cloth", "component": "Transform"}, "m_antlerParentGo": {"ref": "antlers"},
     "ClothBodyObjs": [{"ref": "p0", "component": "SkinnedMeshRenderer"}, {"ref": "p1", "component": "SkinnedMeshRenderer"},
                       {"ref": "p2", "component": "SkinnedMeshRenderer"}]}},
  {"type": "RotateController"}, {"type": "CharacterCombine", "fields": {"target": {"ref": "model"}}}],
 "children": [{"name": "Model", "id": "model", "children": [
   {"name": "Body", "id": "body", "components": [{"type": "MeshFilter", "fields": {"mesh": "Primitives/Cube"}},
     {"type": "MeshRenderer", "fields": {"materials": ["Materials/Body", "Materials/Body"]}}]},
   {"name": "P0", "id": "p0", "components": [{"type": "SkinnedMeshRenderer"}]},
   {"name": "P1", "id": "p1", "components": [{"type": "SkinnedMeshRenderer"}]},
   {"name": "P2", "id": "p2", "components": [{"type": "SkinnedMeshRenderer"}]},
   {"name": "Weapon", "id": "weapon"}, {"name": "Skate", "id": "skate"}, {"name": "Cloth", "id": "cloth"},
   {"name": "Antlers", "id": "antlers", "active": false}]}]})";
    }
    // A board of `variant` with two authored colours and a skate tint target.
    static std::string SkateJson(const std::string& variant) {
        // `variant` is the type name of the board component. Element i of m_matArr is material Ci,
        // which lets a test read the chosen index from the material. The tint goes to a separate
        // material, so a colour change and its tint can be checked apart.
        return R"({"name": "Skate", "components": [
  {"type": ")" + variant + R"(", "fields": {"m_renderer": {"ref": "board", "component": "MeshRenderer"},
     "m_matArr": ["Materials/C0", "Materials/C1", "Materials/C2", "Materials/C3"]}},
  {"type": "ModifyColorObj", "fields": {"m_skinType": 4, "m_materials": ["Materials/Tint"], "m_alphas": [255],
     "m_useAlphas": [false], "m_rendererColorPropertyNames": ["_Color"]}}],
 "children": [{"name": "Board", "id": "board", "components": [{"type": "MeshFilter", "fields": {"mesh": "Primitives/Cube"}},
   {"type": "MeshRenderer", "fields": {"materials": ["Materials/Body"]}}]}]})";
    }
    // Same layout as the board, but the tint target has skin type 3 where boards have 4, and its
    // own material, so tinting a sword leaves the boards' tint material alone.
    static std::string SwordJson(const std::string& variant) {
        return R"({"name": "Sword", "components": [
  {"type": ")" + variant + R"(", "fields": {"renderer": {"ref": "blade", "component": "MeshRenderer"},
     "m_childTs": {"ref": "blade", "component": "Transform"}}},
  {"type": "ModifyColorObj", "fields": {"m_skinType": 3, "m_materials": ["Materials/SwordTint"], "m_alphas": [255],
     "m_useAlphas": [false], "m_rendererColorPropertyNames": ["_Color"]}}],
 "children": [{"name": "Blade", "id": "blade", "components": [{"type": "MeshFilter", "fields": {"mesh": "Primitives/Cube"}},
   {"type": "MeshRenderer", "fields": {"materials": ["Materials/Body"]}}]}]})";
    }
    void WriteTemplates() {
        for (const char* m : {"Body", "C0", "C1", "C2", "C3", "Tint", "SwordTint"}) {
            world.WriteResource(std::string("Materials/") + m + ".mat.json", R"({"shader": "Unlit/Color"})");
        }
        for (const char* m : {"cloth_3101", "cloth_3110"}) {
            world.WriteResource(std::string("Materials/Cloths/") + m + ".mat.json", R"({"shader": "Unlit/Color"})");
        }
        for (const char* a : {"actor_rin", "actor_mika", "actor_bo", "actor_tala"}) {
            world.WriteResource(std::string("Prefabs/Characters/") + a + ".json", ActorJson(a));
        }
        // Boards with a component of their own; ids missing from the map get SkateNormal.
        const std::map<int, std::string> skates = {{5101, "SkateNormal"}, {5107, "SkateRocket"}, {5108, "SkateShark"},
                                                   {5109, "SkateDuck"}, {5110, "SkateCloud"}, {5111, "SkateFish"},
                                                   {5114, "SkateHalloween2024"}, {5115, "SkateBiscuite"}};
        // Unlike the table loop, this one includes 5113, which therefore has a template but no
        // row.
        for (int id = 5101; id <= 5115; ++id) {
            auto it = skates.find(id);
            world.WriteResource("Prefabs/Models/Skates/skate_" + std::to_string(id) + ".json",
                                SkateJson(it != skates.end() ? it->second : "SkateNormal"));
        }
        // 4141, 4142 and 4143 are left out, so their rows have no model to load. 4140 is the one
        // with Sword19.
        for (int id : {4101, 4102, 4120, 4121, 4123, 4124, 4132, 4134, 4135, 4140}) {
            world.WriteResource("Prefabs/Models/Swords/sword_" + std::to_string(id) + ".json", SwordJson(id == 4140 ? "Sword19" : "Sword2"));
        }
        // The cloth model of actor 3020: one part per body part.
        world.WriteResource("Prefabs/Models/Cloths/Model/cloth_3201.json", R"({"name": "Cloth", "children": [
   {"name": "A", "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": "Primitives/Cube", "materials": ["Materials/C1"]}}]},
   {"name": "B", "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": "Primitives/Sphere", "materials": ["Materials/C2"]}}]},
   {"name": "C", "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": "Primitives/Cylinder", "materials": ["Materials/C3"]}}]},
   {"name": "D", "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": "Primitives/Quad"}}]}]})");
    }

    // Tests compare this with a renderer's shared material by pointer, which works because loading
    // the same path again gives the same object.
    static std::shared_ptr<engine::Material> Mat(const std::string& name) {
        return engine::Resources::Load<engine::Material>("Materials/" + name);
    }

    // Makes the actor live (from its built-in template) and returns it as a human player.
    PlayerHuman* Live(int actorId) {
        const auto actor = data::ActorTable::Instance().GetItem(actorId);
        EXPECT_TRUE(actor) << actorId;
        data::GameState::ReviewPlayerId = actorId;
        manager->LoadPlayer(actor->Model, *actor, false, false);
        // Null when there is no player or it is of another type, so callers check the result
        // before use.
        return dynamic_cast<PlayerHuman*>(manager->player.Get());
    }

    // gtest builds a new fixture object for each test, so objects and files of one test do not
    // reach the next through this world.
    core::testing::TestWorld world;
    PlayerManager* manager = nullptr;
};

}  // namespace gameplay::skins::testing
