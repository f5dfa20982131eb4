#pragma once
// The model tool's outputs as the game meets them: the engine with its loaders and the game's
// shaders, resources from the checkout, and the item rows of the four tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/Model.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Paths.h"
#include "src/core/GameShaders.h"
#include "tools/models/Content.h"

namespace models::testing {

namespace fs = std::filesystem;
inline const fs::path kSource = GAME_SOURCE_DIR;

struct ItemRow {
    std::string table;
    int id = 0;
    std::string model;
    int loadMode = 0;
    std::map<std::string, std::string> cells;
    // The file of the row's model: LoadMode 1 rows from the remote sources.
    fs::path File(const std::string& folder) const {
        return kSource / (loadMode == 1 ? kRemoteRoot : kShippedRoot) / folder / (model + ".glb");
    }
};

inline void PrintTo(const ItemRow& row, std::ostream* os) { *os << row.table << " " << row.id; }

inline std::vector<ItemRow> ReadRows(const std::string& table) {
    std::ifstream in(kSource / "resources" / "Tables" / (table + ".txt"));
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string c; std::getline(s, c, '\t');) cells.push_back(c);
        lines.push_back(cells);
    }
    std::vector<ItemRow> rows;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0].empty()) continue;
        ItemRow row;
        row.table = table;
        for (std::size_t c = 0; c < lines[1].size() && c < lines[i].size(); ++c) row.cells[lines[1][c]] = lines[i][c];
        row.id = std::stoi(row.cells["Id"]);
        row.model = row.cells["Model"];
        row.loadMode = std::stoi(row.cells["LoadMode"]);
        rows.push_back(row);
    }
    return rows;
}

class ModelFixture {
protected:
    void StartEngine() {
        engine_ = std::make_unique<engine::Engine>();
        engine::Runtime::Install(*engine_);
        core::GameShaders::Register();
        engine::Paths::SetResourcesPath(kSource / "resources");
    }
    void StopEngine() {
        engine_.reset();
        engine::Paths::SetResourcesPath({});
        engine::Screen::Reset();
    }

    static engine::GameObject* Child(engine::GameObject& root, const std::string& path) {
        engine::Transform* t = root.GetTransform().Find(path);
        return t != nullptr ? &t->GetGameObject() : nullptr;
    }
    // The model of an item row, with every log line its load wrote.
    static std::shared_ptr<engine::Model> LoadModel(const fs::path& file) { return engine::Model::Load(file.string()); }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace models::testing
