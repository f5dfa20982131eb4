// The folders of src/ read as layers: core, data and assets at the bottom call up only through
// hooks (src/core/Hook.h), never by including a header of a folder above them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <string>
#include <vector>

#include "src/core/Hook.h"
#include "tests/support/ExpectedErrors.h"

namespace core {
namespace {

// Whether the line includes a header of an upper folder ("src/app/..." or "app/...").
// Parsed by hand: std::regex trips GCC's uninitialised-use warning in the sanitizer build.
bool IncludesUpward(std::string_view line) {
    auto skipSpace = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skipSpace();
    if (line.empty() || line.front() != '#') return false;
    line.remove_prefix(1);
    skipSpace();
    if (line.substr(0, 7) != "include") return false;
    line.remove_prefix(7);
    skipSpace();
    if (line.empty() || (line.front() != '"' && line.front() != '<')) return false;
    line.remove_prefix(1);
    if (line.substr(0, 4) == "src/") line.remove_prefix(4);
    for (std::string_view upper : {"app/", "gameplay/", "screens/", "ui/", "services/", "diy/"}) {
        if (line.substr(0, upper.size()) == upper) return true;
    }
    return false;
}

TEST(Layers, NoLowerFolderIncludesAHeaderOfAFolderAboveIt) {
    const std::filesystem::path src = std::filesystem::path(GAME_SOURCE_DIR) / "src";
    EXPECT_TRUE(IncludesUpward("#include \"src/app/MainScript.h\""));
    EXPECT_TRUE(IncludesUpward("  #  include <ui/UIRoot.h>"));
    EXPECT_FALSE(IncludesUpward("#include \"src/data/SongData.h\""));
    EXPECT_FALSE(IncludesUpward("// #include \"src/app/MainScript.h\""));
    std::vector<std::string> found;
    int scanned = 0;
    for (const char* lower : {"core", "data", "assets"}) {
        ASSERT_TRUE(std::filesystem::is_directory(src / lower)) << (src / lower);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(src / lower)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++scanned;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (IncludesUpward(line)) {
                    found.push_back(std::filesystem::relative(entry.path(), src).string() + ":" +
                                    std::to_string(number) + ": " + line);
                }
            }
        }
    }
    // The scan must have seen the folders' sources, or an empty result would prove nothing.
    EXPECT_GT(scanned, 100);
    std::string listing;
    for (const std::string& hit : found) listing += hit + "\n";
    EXPECT_TRUE(found.empty()) << listing;
}

TEST(Hook, CallsWhatIsInstalledAndWarnsOnceWhenNothingIs) {
    Hook<int(int)> twice{"test::Twice"};
    test_support::ExpectedErrors log;
    EXPECT_EQ(twice(4), 0);
    EXPECT_EQ(twice(5), 0);
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 1) << log.All();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "test::Twice"));

    twice.Install([](int n) { return 2 * n; });
    EXPECT_EQ(twice(4), 8);
    twice.Install({});
    EXPECT_FALSE(twice.Installed());
    EXPECT_EQ(twice(4), 0);
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 1) << log.All();
}

}  // namespace
}  // namespace core
