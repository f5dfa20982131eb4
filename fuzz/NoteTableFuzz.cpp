// Note tables: the comma- and tab-separated grids and the value column read from them, then the
// same bytes as the level's note table, built and played headless as --autoplay plays a table
// (coarse frames, so that a table of any length stays within the fuzzer's time per input).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "fuzz/FuzzMain.h"
#include "src/GameTypes.h"
#include "src/core/GameShaders.h"
#include "src/data/CsvGridReader.h"
#include "src/gameplay/Autoplay.h"

namespace {

// Saved settings of the runs go to a folder of their own, never the user's.
void UseOwnDataFolder() {
    static const bool done = [] {
        char folder[] = "/tmp/note-table-fuzz-XXXXXX";
        if (::mkdtemp(folder) != nullptr) engine::Paths::SetPersistentDataPath(std::filesystem::path(folder));
        return true;
    }();
    (void)done;
}

// The game's types and shaders, once a process as the game's start registers them.
void RegisterGameOnce() {
    static const bool done = [] {
        game::RegisterComponentTypes();
        core::GameShaders::Register();
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    UseOwnDataFolder();
    const std::string_view text = fuzz::AsText(data, size);
    (void)data::CsvGridReader::NoteConfig(text);
    (void)data::CsvGridReader::SplitCsvGrid(text, true);

    engine::Engine engine;
    engine::Runtime::Install(engine);
    RegisterGameOnce();
    (void)gameplay::Autoplay::Play(std::string(text), "Fuzz", 0.5f, 1);
    engine.Quit();
    engine::Runtime::Shutdown();
    return 0;
}
