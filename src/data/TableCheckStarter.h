#pragma once
// src/data/TableCheckStarter.h — a start-up component that reads every table once, to check them.
//
// When it starts it makes one fresh instance of every table manager (each parses its table and
// logs what is wrong with it), logs each class by name, and then opens the song list. The
// instances are dropped again: the managers' Instance() keeps its own.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "src/data/ConfigTable.h"

namespace data {

class TableCheckStarter : public engine::Component {
    ENGINE_COMPONENT(TableCheckStarter)
public:
    struct TableClass {
        std::string_view name;
        std::function<std::unique_ptr<IConfigTable>()> create;
    };
    // Every concrete table manager of the game; a new manager joins this list.
    static const std::vector<TableClass>& TableClasses();
    // Makes and drops one instance of each, logging each class name.
    static void CheckAllTables();

    void Start() override;
};

}  // namespace data
