// The loaders by kind over built-in resources and resource groups, and preloading with a count.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/assets/AssetDependencyMap.h"
#include "src/assets/AssetUtility.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/assets/CharacterAssetLoader.h"
#include "src/assets/DataFileLoader.h"
#include "src/assets/EffectAssetLoader.h"
#include "src/assets/NoteAssetLoader.h"
#include "tests/src/assets/AssetsFixture.h"
#include "tests/src/assets/BundleMaker.h"

namespace assets_test {
namespace {

using assets::AudioAssetLoader;
using assets::DataFileLoader;
using assets::NoteAssetLoader;

// Exercises the singleton loaders over two sources, a folder of built-in resources and the groups
// "main" and "extra". Preload answers through a callback with the entry's index, or with -1 when
// the entry fails, either during the call or some frames later, and Load then hands out what is
// there. Because the loaders outlive a single test, the fixture empties their caches around each
// one. AssetUtility sits on top and turns those answers into one running count with finish
// actions, and the player's own songs take a separate path with their own callbacks.
class AssetLoadersTest : public AssetsFixture {
protected:
    // The files must be in place before the resource path is set and InitLocal is called. Sample
    // counts differ from clip to clip, 100, 120 and 300, so a test can tell from the length which
    // source a clip came from.
    void SetUp() override {
        AssetsFixture::SetUp();
        builtin = root / "builtin";
        WriteFile(builtin / "Tables/Songs.txt", "songs table");
        WriteFile(builtin / "Notes/Shipped.txt", "shipped notes");
        WriteFile(builtin / "Audio/Sounds/click.wav", MakeWav(100));
        WriteFile(builtin / "Audio/Extra/rare.wav", MakeWav(120));
        WriteFile(builtin / "Prefabs/Effects/spark.json", R"({"name": "spark"})");
        WriteFile(builtin / "Prefabs/Characters/Hero.json", R"({"name": "Hero"})");
        engine::Paths::SetResourcesPath(builtin);
        WriteResourceFolder(Shipped(), 1,
                            {{"main", {{"data/Remote.txt", "remote table"}, {"data/Empty.txt", ""}}},
                             {"extra", {{"notes/Grouped.txt", "grouped notes"}, {"audio/song", MakeBundle({{"song", "AudioClip", "song.wav", MakeWav(300)}})}}}});
        ASSERT_TRUE(InitLocal({"main", "extra"}));
        // The loaders live for the whole run: start each test with empty caches.
        DataFileLoader::Instance().UnloadAll();
        NoteAssetLoader::Instance().UnloadAll();
        AudioAssetLoader::Instance().UnloadAll();
    }
    void TearDown() override {
        // Templates belong to this test's engine; none may outlive it in a loader's cache.
        assets::CharacterAssetLoader::Instance().UnloadAll();
        assets::EffectAssetLoader::Instance().UnloadAll();
        // The resource path is global, so it is cleared here; otherwise later tests would still
        // look into this test's folder.
        engine::Paths::SetResourcesPath({});
        AssetsFixture::TearDown();
    }

    // Preloads with `preload`, records each report, and waits until every entry has reported.
    std::vector<int> Reports(const std::function<void(assets::PreloadCallback)>& preload, std::size_t entries) {
        // The callback writes into this local vector, so the wait also covers taskFinished and not
        // just the number of reports: a report after the return would write to a dead object.
        // Using >= lets surplus reports through to the caller, whose comparison then shows them.
        std::vector<int> reports;
        preload([&reports](int index) { reports.push_back(index); });
        EXPECT_TRUE(StepUntil([&] { return reports.size() >= entries && Loader().taskFinished(); }));
        return reports;
    }

    fs::path builtin;
};

TEST_F(AssetLoadersTest, DataFilesComeFromTheBuiltInResourcesOrTheMainGroup) {
    auto& loader = DataFileLoader::Instance();
    // The ending .txt is optional, and both spellings give the same object.
    EXPECT_EQ(loader.Load("Songs"), loader.Load("Songs.txt"));
    ASSERT_TRUE(loader.Load("Songs"));
    EXPECT_EQ(loader.Load("Songs")->Text(), "songs table");

    // Indices 4 ("Empty") and 5 ("Unlisted") fail and report -1. The blank names at 0 and 6 count
    // as done, and "Remote" and "data/Remote.txt" are one file that still reports twice, as 2 and
    // 3.
    const auto reports = Reports(
        [&](auto onLoad) { loader.Preload({"", "Songs", "Remote", "data/Remote.txt", "Empty", "Unlisted", ""}, onLoad); }, 7);
    // Empty, built-in, cached and unlisted entries answer during the call; group files later.
    std::vector<int> sorted = reports;
    // Reports arrive in no fixed order, since group files answer later, so they are sorted before
    // comparing.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{-1, -1, 0, 1, 2, 3, 6}));
    EXPECT_EQ(loader.Load("Remote")->Text(), "remote table");
    // A file of zero length counts as a failed load, so there is no empty text to receive.
    EXPECT_EQ(loader.Load("Empty"), nullptr);
}

TEST_F(AssetLoadersTest, NoteTablesMustBePreloadedAndOwnSongNotesStayInTheirFolder) {
    auto& notes = NoteAssetLoader::Instance();
    engine::LogCapture log;
    // The file is among the built-in resources, yet Load gives null until a preload has fetched
    // it.
    EXPECT_EQ(notes.Load("Shipped"), nullptr);
    const auto reports = Reports([&](auto onLoad) { notes.Preload({"Shipped", "Grouped", "Nowhere"}, onLoad); }, 3);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), -1), 1);
    EXPECT_EQ(notes.Load("Shipped")->Text(), "shipped notes");
    EXPECT_EQ(notes.Load("Grouped.txt")->Text(), "grouped notes");

    WriteFile(NoteAssetLoader::DIYNoteFolder() / "My Song.txt", "own notes");
    int failed = 0;
    notes.PreLoadDIY("My Song", [&] { ++failed; });
    // The second argument, true, selects the player's own notes instead of the preloaded tables.
    EXPECT_EQ(notes.Load("My Song", true)->Text(), "own notes");
    // Names that leave the folder, name a subfolder or are blank must call the failure action once
    // each, and deleting by them must touch nothing.
    for (const char* bad : {"../My Song", "../../etc/passwd", "sub/My Song", ""}) {
        notes.PreLoadDIY(bad, [&] { ++failed; });
        notes.DeleteDIYNote(bad);
    }
    // Four bad names make four failures, which also shows that "My Song" itself did not fail.
    EXPECT_EQ(failed, 4);
    EXPECT_TRUE(fs::exists(NoteAssetLoader::DIYNoteFolder() / "My Song.txt"));
    // The plain name does delete, so the file survived above because those names were refused and
    // not because deleting has no effect.
    notes.DeleteDIYNote("My Song");
    EXPECT_FALSE(fs::exists(NoteAssetLoader::DIYNoteFolder() / "My Song.txt"));
}

TEST_F(AssetLoadersTest, AudioLoadAndPreloadLookInDifferentPlaces) {
    auto& audio = AudioAssetLoader::Instance();
    // "rare" lies in Audio/Extra and not beside the common sounds, but the bare name is enough to
    // find it.
    EXPECT_TRUE(audio.Load("rare"));
    EXPECT_EQ(audio.Load("absent"), nullptr);
    // Only preload asks the second group, for a bundle holding a clip of the same name.
    const auto reports = Reports([&](auto onLoad) { audio.Preload({"click", "song", "absent"}, onLoad); }, 3);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), -1), 1);
    // 300 samples match only the clip inside the group's bundle.
    EXPECT_EQ(audio.Load("song")->Samples(), 300);
    EXPECT_TRUE(audio.CheckFileExist("song"));
    EXPECT_FALSE(audio.CheckFileExist("absent"));
}

TEST_F(AssetLoadersTest, AudioNamesMatchWithoutRegardToCase) {
    WriteFile(builtin / "Audio/Sounds/hit3.wav", MakeWav(90));
    auto& audio = AudioAssetLoader::Instance();
    // The common sound list preloads "hit3"; a ring then asks for "Hit3": one clip, found once.
    const auto reports = Reports([&](auto onLoad) { audio.Preload({"hit3"}, onLoad); }, 1);
    EXPECT_EQ(reports, std::vector<int>{0});
    auto clip = audio.Load("Hit3");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), 90);
    // The same pointer comes back, so a third spelling adds no second copy of the clip.
    EXPECT_EQ(audio.Load("HIT3"), clip);
}

TEST_F(AssetLoadersTest, AMissedCharacterIsRememberedUntilPreloadLooksAgain) {
    auto& characters = assets::CharacterAssetLoader::Instance();
    // Earlier tests may have left characters or remembered misses in this loader, and SetUp does
    // not clear it.
    characters.UnloadAll();
    engine::LogCapture log;
    EXPECT_EQ(characters.Load("Villain"), nullptr);
    EXPECT_EQ(characters.Load("Villain"), nullptr);
    // Two misses make one warning: the second is answered from memory without looking again.
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 1);
    WriteFile(builtin / "Prefabs/Characters/Villain.json", R"({"name": "Villain"})");
    // The file exists by now, but the remembered miss still wins. Code that adds a character at
    // run time has to preload it before Load can see it.
    EXPECT_EQ(characters.Load("Villain"), nullptr);
    std::vector<int> reports;
    characters.Preload({"Villain", "Hero"}, [&](int i) { reports.push_back(i); });
    // Built-in templates report during the call and in order, so no frame is stepped here.
    EXPECT_EQ(reports, (std::vector<int>{0, 1}));
    EXPECT_TRUE(characters.Load("Villain"));
}

TEST_F(AssetLoadersTest, UnitsPreloadTheEffectsTheirDependencyMapNames) {
    // Unit 8 has no lists of its own and points to 7 through reflectId, so its effects are those
    // of 7: "spark", returned as "effects/spark".
    WriteFile(builtin / "Config/AssetMap/dependencyMap.json",
              R"({"7": {"effect": ["spark"], "sound": ["click"]}, "8": {"reflectId": "7"}, "9": {}})");
    WriteFile(builtin / "Config/AssetMap/guiModuleMap.json", R"({"ShopWnd": ["coins"]})");
    WriteFile(builtin / "Config/AssetMap/commonEffects.json", R"(["Spark"])");
    WriteFile(builtin / "Config/AssetMap/commonSounds.json", R"(["Click"])");
    WriteFile(builtin / "Config/AssetMap/commonGUIs.json", R"([])");
    // Init has to follow the writing of the files, because the lookups below expect their content.
    assets::AssetDependencyMap::Init();
    EXPECT_EQ(assets::AssetDependencyMap::GetRelativeEffects("8"), std::vector<std::string>{"effects/spark"});
    // The file says "Click"; the result is in lower case and has the folder in front.
    EXPECT_EQ(assets::AssetDependencyMap::GetCommonSounds(), std::vector<std::string>{"audio/click"});
    EXPECT_EQ(assets::AssetDependencyMap::GetRelativeModules("ShopWnd"), std::vector<std::string>{"ui/coins"});

    auto& effects = assets::EffectAssetLoader::Instance();
    effects.UnloadAll();
    std::vector<int> reports;
    effects.Preload({"8", "9", "404"}, [&](int i) { reports.push_back(i); });
    // Unit 9 has no effects and 404 is not in the map, yet both report their index and not -1. A
    // unit with nothing to load counts as done, so a count that waits for it can complete.
    EXPECT_EQ(reports, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(effects.Load("spark"));
}

// Every entry counts once, loaded or failed, and the finish actions wait for the loader.
TEST_F(AssetLoadersTest, PreloadingCountsEachEntryOnceAndFinishesOnce) {
    assets::AssetUtility* utility = assets::AssetUtility::Create();
    ASSERT_NE(utility, nullptr);
    utility->PreloadNote({"Shipped", "Grouped", "Nowhere"});
    utility->PreloadSong({"click", "song"});
    // Three notes and two songs are counted as soon as they are asked for, before their files
    // arrive.
    EXPECT_EQ(utility->TotalCount(), 5);
    const int countedAtOnce = utility->LoadCount();
    // "Shipped" and "click" are built in and answer during the calls. "Grouped" and "song" come
    // from a group and need frames, so the count cannot be 5 yet.
    EXPECT_GE(countedAtOnce, 2);
    EXPECT_LT(countedAtOnce, 5);
    std::vector<std::string> finished;
    utility->WaitForFinish([&] { finished.push_back("first"); });
    utility->WaitForFinish([&] { finished.push_back("second"); });
    std::vector<int> counts;
    ASSERT_TRUE(StepUntil([&] {
        // Only changes are recorded, so the sorted check below means that the count never fell
        // between frames.
        if (counts.empty() || counts.back() != utility->LoadCount()) counts.push_back(utility->LoadCount());
        return !finished.empty();
    }));
    // "Nowhere" does not exist but is part of the 5. If failures were left out, the finish actions
    // would never run.
    EXPECT_EQ(utility->LoadCount(), 5);
    EXPECT_TRUE(utility->Completed());
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // The extra frames give a finish action the chance to run a second time, which the exact list
    // below would reveal.
    for (int i = 0; i < 5; ++i) Step(0.01f);
    EXPECT_EQ(finished, (std::vector<std::string>{"first", "second"}));
    // Create hands back the same object with its count reset, so a pointer kept from an earlier
    // round then shows the new round's numbers.
    EXPECT_EQ(assets::AssetUtility::Create(), utility);
    EXPECT_EQ(utility->TotalCount(), 0);
}

TEST_F(AssetLoadersTest, AnOwnSongsAudioIsDecodedOnceAndAFailureKeepsItsNotes) {
    auto& audio = AudioAssetLoader::Instance();
    const fs::path song = root / "songs/My Song.wav";
    WriteFile(song, MakeWav(400));
    int finished = 0;
    int failed = 0;
    engine::LogCapture log;
    // The first action is for success and the second for failure. LoadDIY takes no name: there is
    // one current song at a time.
    audio.PreLoadDIY(song.string(), [&] { ++finished; }, [&] { ++failed; });
    ASSERT_TRUE(StepUntil([&] { return finished + failed > 0; }));
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(audio.LoadDIY()->Samples(), 400);
    audio.PreLoadDIY(song.string(), [&] { ++finished; }, [&] { ++failed; });
    // No frame is stepped after the second call, so the finish action ran inside it, without
    // decoding the file again.
    EXPECT_EQ(finished, 2) << "the current song finishes at once";

    // The notes share the stem "Broken" with the audio file, which is what ties a level to its
    // song.
    WriteFile(NoteAssetLoader::DIYNoteFolder() / "Broken.txt", "notes");
    WriteFile(root / "songs/Broken.mp3", "not audio");
    audio.PreLoadDIY((root / "songs/Broken.mp3").string(), [&] { ++finished; }, [&] { ++failed; });
    ASSERT_TRUE(StepUntil([&] { return failed > 0; }));
    // The failed load also ends the earlier song: the clip is null and the path is blank, so the
    // old audio cannot play under the new choice.
    EXPECT_EQ(audio.LoadDIY(), nullptr);
    EXPECT_EQ(audio.DIYAudioPath(), "");
    // A file that cannot be read now may come back: its level stays.
    EXPECT_TRUE(fs::exists(NoteAssetLoader::DIYNoteFolder() / "Broken.txt"));
    // The player's folders stay out of the log; the files are named by their own names.
    EXPECT_TRUE(log.Contains("Broken.mp3"));
    EXPECT_FALSE(log.Contains((root / "songs").string()));
}

}  // namespace
}  // namespace assets_test
