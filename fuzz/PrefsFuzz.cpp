// The saved-settings file: whatever bytes lie where the store expects its database.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/Prefs.h"
#include "fuzz/FuzzMain.h"

// Replaces the settings database with the input bytes, then opens, reads, writes and saves it
// through the store, in one temporary folder kept for the whole process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    std::error_code ec;
    // Emptying the folder keeps an earlier input's database, or side files beside it, from
    // affecting this run.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove(entry.path(), ec);
    const auto path = dir / "prefs.sqlite";
    {
        // The inner scope closes the stream, so the bytes are written out before the store opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::PrefsStore prefs(path);
    (void)prefs.GetInt("k", 0);
    (void)prefs.GetString("s", "");
    prefs.SetInt("k", 1);
    (void)prefs.Save();
    return 0;
}
