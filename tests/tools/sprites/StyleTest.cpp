// The style pass and the dressed window and item templates: every template under Prefabs/UI names
// its class (or gets one by the naming rule), the pass dresses it by the style file and changes
// nothing on a second run, and every object of every template keeps the style's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "src/core/GameConst.h"
#include "src/core/GameShaders.h"
#include "tests/src/data/DataTestSupport.h"
#include "tests/support/ExpectedErrors.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The build supplies this path. The two constants below are built from it, so it has to stay above
// them: globals in one file are initialised in the order they are declared.
const fs::path kSource = GAME_SOURCE_DIR;
const fs::path kResources = kSource / "resources";
const fs::path kStyle = kSource / "tools" / "sprites" / "style.json";

// A missing file comes back as an empty string, not as an error, so it is the caller's JSON parse
// that fails. Binary mode keeps the bytes as they are, which the byte-for-byte comparison of a
// second run relies on.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ToolRun {
    // Stays -1 when the shell did not exit normally, a value no exit code can take.
    int status = -1;
    std::string out;  // stdout and stderr
};

// Runs the real tool through the shell and blocks until it ends. The process id in the log's name
// keeps test processes that run side by side from overwriting each other's output.
ToolRun RunStyle(const fs::path& resources, bool check) {
    const fs::path log = fs::temp_directory_path() / ("style-" + std::to_string(::getpid()) + ".log");
    const std::string command = std::string(SPRITE_TOOL) + " style --style '" + kStyle.string() + "' --resources '" +
                                resources.string() + "'" + (check ? " --check" : "") + " > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux a tool that exits with 1
    // gives 256, and WEXITSTATUS turns that back into 1. The log is read here, before the next
    // line removes it.
    ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(log)};
    fs::remove(log);
    return run;
}

// Returns the first component of that type, or null. The pointer leads into `object`, so it must
// not outlive it. The contains test has to come first because indexing a const object by an absent
// key is undefined.
const Json* Component(const Json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const Json& c : object["components"]) {
        if (c.value("type", "") == type) return &c;
    }
    return nullptr;
}

// No marker, a marker without fields and fields without a name all give the same empty string.
std::string ClassOf(const Json& object) {
    const Json* marker = Component(object, "StyleClass");
    return marker != nullptr && marker->contains("fields") ? (*marker)["fields"].value("name", "") : "";
}

// Looks at direct children only, and `doc` must have a children array.
const Json& Child(const Json& doc, const std::string& name) {
    for (const Json& c : doc["children"]) {
        if (c.value("name", "") == name) return c;
    }
    // Static because the function returns a reference: a local null would be gone by the time the
    // caller read it.
    static const Json none;
    return none;
}

// Gives JSON null when the component, its fields or the one field is absent. A comparison with an
// expected value then fails as an ordinary mismatch, even for the null object that Child returns
// for an unknown name.
Json Field(const Json& object, const std::string& type, const std::string& field) {
    const Json* c = Component(object, type);
    return c != nullptr && c->contains("fields") && (*c)["fields"].contains(field) ? (*c)["fields"][field] : Json();
}

// Works through one temporary tree in a fixed order: check the undressed files, dress them,
// compare the results, then check and dress again to show that nothing moves.
TEST(StyleTool, DressesEveryTemplateByItsClassAndIsStable) {
    const fs::path root = data::test::MakeTempDir("style");
    // An item made without the style, one window naming its class, one object with a class of its own.
    data::test::WriteFile(root / "Prefabs/UI/Items/PlainItem.json", R"({"name": "PlainItem",
      "transform": {"type": "RectTransform", "fields": {"sizeDelta": [300, 130]}},
      "children": [
        {"name": "Label", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [-36, 0], "anchoredPosition": [3, -70]}},
         "components": [{"type": "Text", "fields": {"fontSize": 54, "color": "#FFE066"}}]},
        {"name": "Small", "components": [{"type": "Text", "fields": {"fontSize": 26, "font": "Fonts/NotoSans-Bold"}}]},
        {"name": "Huge", "components": [{"type": "Text", "fields": {"fontSize": 90, "color": [1, 1, 1, 1]}}]},
        {"name": "Shade", "components": [{"type": "RawImage", "fields": {"color": [0, 0, 0.02, 0.7]}}]},
        {"name": "Close", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [90, 90]}},
         "components": [{"type": "Image", "fields": {"color": "#FF3D7FFF"}}, {"type": "Button"}]},
        {"name": "Row", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [600, 64]}},
         "components": [{"type": "Toggle"}]},
        {"name": "Fill", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
         "components": [{"type": "Button"}]},
        {"name": "World", "transform": {"position": [1.5, 0, 0]}}
      ]})");
    data::test::WriteFile(root / "Prefabs/UI/DemoWnd.json", R"({"name": "DemoWnd",
      "components": [{"type": "StyleClass", "fields": {"name": "Window"}}],
      "children": [{"name": "Ok", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [301, 90], "anchoredPosition": [13, -5]}},
                    "components": [{"type": "StyleClass", "fields": {"name": "ButtonBlue"}},
                                   {"type": "Image", "fields": {"color": "#123456"}}]}]})");
    data::test::WriteFile(root / "Prefabs/UI/TipWindow.json", R"({"name": "TipWindow"})");

    // Has to come before the dressing run, since exit code 1 is expected only while templates
    // still differ from the style.
    const ToolRun check = RunStyle(root, true);
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("Prefabs/UI/Items/PlainItem.json: its root names no style class"), std::string::npos)
        << check.out;
    ASSERT_EQ(RunStyle(root, false).status, 0);

    // The raw text is kept as well as the parsed document, for the comparison after the second
    // run.
    const std::string item = ReadAll(root / "Prefabs/UI/Items/PlainItem.json");
    const Json doc = Json::parse(item);
    EXPECT_EQ(ClassOf(doc), "Item") << "the naming rule";
    EXPECT_EQ(ClassOf(Json::parse(ReadAll(root / "Prefabs/UI/TipWindow.json"))), "Window");
    // Expected sizes are the nearest multiples of 8, halves going away from zero: 300 / 8 = 37.5
    // becomes 38, so 304, and 130 / 8 = 16.25 becomes 16, so 128.
    EXPECT_EQ(doc["transform"]["fields"]["sizeDelta"], Json::parse("[304, 128]")) << "grid";
    // Text sizes go to the nearest allowed one: 54 is 6 away from 48 but 10 from 64, and 90 falls
    // back to the largest, 64. Colours given as arrays come out as hex strings, with the alpha
    // written only when it is not full: 0.7 * 255 = 178.5 rounds to 179, which is B3.
    const struct {
        const char* object;
        const char* type;
        const char* field;
        // Parsed before comparing, so a string needs its own quotes inside the literal while a
        // number does not.
        const char* expected;  // JSON
    } cases[] = {
        {"Label", "Text", "fontSize", "48"},
        {"Label", "Text", "font", R"("Fonts/NotoSans-Bold")"},
        {"Label", "Text", "color", R"("#FDD100")"},  // the nearest palette colour
        {"Small", "Text", "fontSize", "24"},
        {"Small", "Text", "font", R"("Fonts/NotoSans-Bold")"},  // a font of the style stays
        {"Huge", "Text", "fontSize", "64"},
        {"Huge", "Text", "color", R"("#FFFFFF")"},
        {"Shade", "RawImage", "color", R"("#000000B3")"},  // alpha kept
        {"Close", "Image", "color", R"("#FD4CA6")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Field(Child(doc, c.object), c.type, c.field), Json::parse(c.expected)) << c.object << " " << c.field;
    }
    // Only for children that have a transform with the asked field; the lookup is const and adds
    // nothing.
    auto rect = [&](const char* name, const char* key) { return Child(doc, name)["transform"]["fields"][key]; };
    // -36 / 8 = -4.5 goes away from zero to -5, hence -40. Below, 3 drops to 0 and -70 goes to
    // -72.
    EXPECT_EQ(rect("Label", "sizeDelta"), Json::parse("[-40, 0]"));
    EXPECT_EQ(rect("Label", "anchoredPosition"), Json::parse("[0, -72]"));
    // The height of 90 is raised to the button minimum of 120, and the width follows because the
    // two were equal. The 600 x 64 row below is not square, so only its height changes.
    EXPECT_EQ(rect("Close", "sizeDelta"), Json::parse("[120, 120]")) << "a square button stays square";
    EXPECT_EQ(rect("Row", "sizeDelta"), Json::parse("[600, 120]"));
    EXPECT_EQ(rect("Fill", "sizeDelta"), Json::parse("[0, 0]")) << "a stretched button takes its parent's height";
    // The transform has no RectTransform type, so 1.5 must survive although it lies off the grid.
    EXPECT_EQ(Child(doc, "World")["transform"], Json::parse(R"({"position": [1.5, 0, 0]})")) << "not a rect";

    // This object sits in a template of class Window but names ButtonBlue itself. The image colour
    // and sprite checked below must therefore come from that class, not from the palette colour
    // nearest to #123456.
    const Json ok = Json::parse(ReadAll(root / "Prefabs/UI/DemoWnd.json"))["children"][0];
    EXPECT_EQ(ok["transform"]["fields"]["sizeDelta"], Json::parse("[304, 120]")) << "grid and button height";
    EXPECT_EQ(ok["transform"]["fields"]["anchoredPosition"], Json::parse("[16, -8]"));
    EXPECT_EQ(Field(ok, "Image", "color"), "#FFFFFF") << "the object's own class wins";
    EXPECT_EQ(Field(ok, "Image", "sprite"), "Sprites/UI/Common#btn_blue");

    EXPECT_EQ(RunStyle(root, true).status, 0) << "a second run changes nothing";
    ASSERT_EQ(RunStyle(root, false).status, 0);
    // Compares text, not parsed JSON, so a change of key order or spacing between runs fails too.
    EXPECT_EQ(ReadAll(root / "Prefabs/UI/Items/PlainItem.json"), item);
    fs::remove_all(root);
}

// Both bad files lie in one tree, so finding both messages in one output shows that the first
// problem does not stop the pass.
TEST(StyleTool, NamesTheFileOfAnUnknownClassOrABrokenTemplate) {
    const fs::path root = data::test::MakeTempDir("style-bad");
    data::test::WriteFile(root / "Prefabs/UI/OddWnd.json",
                          R"({"name": "OddWnd", "components": [{"type": "StyleClass", "fields": {"name": "Nope"}}]})");
    data::test::WriteFile(root / "Prefabs/UI/Broken.json", "{\"name\": ");
    for (const bool check : {true, false}) {
        const ToolRun run = RunStyle(root, check);
        // Only the check mode turns these complaints into a failing exit code; the writing mode
        // reports them and still exits with 0.
        EXPECT_EQ(run.status, check ? 1 : 0);
        EXPECT_NE(run.out.find("Prefabs/UI/OddWnd.json OddWnd: unknown style class 'Nope'"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Prefabs/UI/Broken.json is not a JSON object"), std::string::npos) << run.out;
    }
    fs::remove_all(root);
}

TEST(StyleTool, ShippedTemplatesAreUpToDate) {
    // Check mode is used because this run points at the source tree's own resources, not at a
    // temporary copy.
    const ToolRun run = RunStyle(kResources, true);
    EXPECT_EQ(run.status, 0) << run.out << "run `ninja -C build game_style` and commit the templates";
}

// ---- Every shipped window and item template keeps the rules ------------------------------------

struct Rgb {
    // Channels run from 0 to 255. Alpha is left out, so #000000B3 matches a black palette entry
    // whatever its transparency.
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Accepts #RRGGBB and #RRGGBBAA. Colour arrays are refused, so a template that still holds [1, 1,
// 1, 1] fails the palette rule.
bool ParseRgb(const Json& value, Rgb& out) {
    if (!value.is_string()) return false;
    const std::string s = value.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Reads two hex digits at a time: #FDD100 gives 253, 209 and 0.
    auto hex = [&s](std::size_t at) { return static_cast<int>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)); };
    out = {hex(1), hex(3), hex(5)};
    return true;
}

class StyledTemplates : public data::test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        style_ = Json::parse(ReadAll(kStyle));
        for (const auto& e : fs::recursive_directory_iterator(kResources / "Prefabs" / "UI")) {
            if (e.path().extension() != ".json") continue;
            // Stored relative to the resources folder with forward slashes, because the same
            // string names the file in messages and, without its extension, is the path the
            // loading test asks for.
            files_.push_back(fs::relative(e.path(), kResources).generic_string());
        }
        // Directory iteration has no set order; sorting keeps failures in the same order from run
        // to run.
        std::sort(files_.begin(), files_.end());
    }
    Json style_;
    std::vector<std::string> files_;
};

// The rules over one template: `height` is the object's parent's height (a window's root fills
// the 1080 x 1920 canvas).
struct Rules {
    std::vector<Rgb> palette;
    std::vector<std::string> fonts;
    std::vector<int> sizes;
    int grid;
    double minButton;

    // Walks the tree from the root down, handing each object's computed height to its children,
    // since a stretched child has no height of its own. EXPECT is used throughout, so one run
    // reports every broken rule.
    void Check(const Json& object, const std::string& path, double parentHeight) const {
        const std::string here = path + "/" + object.value("name", "?");
        SCOPED_TRACE(here);
        // An object without a RectTransform passes its parent's height on unchanged.
        double height = parentHeight;
        if (object.contains("transform") && object["transform"].value("type", "") == "RectTransform") {
            const Json rect = object["transform"].value("fields", Json::object());
            for (const char* key : {"sizeDelta", "anchoredPosition"}) {
                if (!rect.contains(key)) continue;
                for (const Json& v : rect[key]) {
                    // fmod is exact, so no tolerance is needed, and for negative multiples it
                    // gives -0.0, which equals 0.0.
                    EXPECT_EQ(std::fmod(v.get<double>(), grid), 0.0) << key << " " << rect[key] << " off the grid";
                }
            }
            // Absent anchors count as 0.5, the centre, so the anchor span is zero and the height
            // is sizeDelta alone.
            const double lo = rect.contains("anchorMin") ? rect["anchorMin"][1].get<double>() : 0.5;
            const double hi = rect.contains("anchorMax") ? rect["anchorMax"][1].get<double>() : 0.5;
            const double own = rect.contains("sizeDelta") ? rect["sizeDelta"][1].get<double>() : 0.0;
            // Under a parent of 1920, anchors 0 to 1 with a sizeDelta of -40 give 1880, while
            // centred anchors with 120 give 120.
            height = parentHeight * (hi - lo) + own;
        }
        if (Component(object, "Button") != nullptr || Component(object, "Toggle") != nullptr) {
            EXPECT_GE(height, minButton) << "a button or toggle below the minimum height";
        }
        if (Component(object, "Text") != nullptr) {
            const Json size = Field(object, "Text", "fontSize");
            // The type test must come first, because get<int> throws on a string or on the null
            // that Field returns for a missing size.
            EXPECT_TRUE(size.is_number() && std::find(sizes.begin(), sizes.end(), size.get<int>()) != sizes.end())
                << "text size " << size;
            const Json font = Field(object, "Text", "font");
            EXPECT_TRUE(font.is_string() && std::find(fonts.begin(), fonts.end(), font.get<std::string>()) != fonts.end())
                << "font " << font;
        }
        for (const char* type : {"Image", "RawImage", "Text"}) {
            const Json colour = Field(object, type, "color");
            // Null means that the component is absent or sets no colour; neither is judged.
            if (colour.is_null()) continue;
            Rgb rgb{};
            EXPECT_TRUE(ParseRgb(colour, rgb) && std::find(palette.begin(), palette.end(), rgb) != palette.end())
                << type << " colour " << colour << " is not in the palette";
        }
        if (!object.contains("children")) return;
        for (const Json& child : object["children"]) Check(child, here, height);
    }
};

TEST_F(StyledTemplates, EveryTemplateNamesAClassAndKeepsTheRules) {
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(files_.empty());
    Rules rules;
    for (const auto& [key, value] : style_["palette"].items()) {
        Rgb rgb{};
        ASSERT_TRUE(ParseRgb(value, rgb)) << key;
        rules.palette.push_back(rgb);
    }
    for (const auto& [key, value] : style_["fonts"].items()) rules.fonts.push_back(value.get<std::string>());
    rules.sizes = style_["textSizes"].get<std::vector<int>>();
    // Pins the sizes and also their order, since vectors compare element by element.
    EXPECT_EQ(rules.sizes, (std::vector<int>{64, 48, 40, 32, 24}));
    rules.grid = style_["grid"].get<int>();
    rules.minButton = style_["minButtonHeight"].get<double>();
    EXPECT_GE(rules.minButton, 120.0);
    for (const std::string& file : files_) {
        SCOPED_TRACE(file);
        // With exceptions off, broken JSON gives a discarded value, which is not an object, so the
        // next line can name the file.
        const Json doc = Json::parse(ReadAll(kResources / file), nullptr, false);
        ASSERT_TRUE(doc.is_object()) << file << " is not a JSON object";
        const std::string cls = ClassOf(doc);
        EXPECT_FALSE(cls.empty()) << file << ": its root names no style class; run `ninja -C build game_style`";
        // An empty class is let through here because the line above has already reported it.
        EXPECT_TRUE(cls.empty() || style_["classes"].contains(cls)) << file << ": unknown style class " << cls;
        rules.Check(doc, file, 1920.0);
    }
}

// The style file's button and difficulty colours are the game's own: the drawn sprites and the
// dressed templates take them from the file, the code from GameConst, and neither may drift.
TEST_F(StyledTemplates, PaletteHoldsTheGamesColours) {
    // The expected values are read from the game's constants, so a change on either side alone
    // fails the test.
    const std::pair<const char*, engine::Color> colours[] = {
        {"YellowBtn", core::GameConst::YellowBtn},     {"PurpleBtn", core::GameConst::PurpleBtn},
        {"BlueBtn", core::GameConst::BlueBtn},         {"EasyColor", core::GameConst::EasyColor},
        {"HardColor", core::GameConst::HardColor},     {"ExpertColor", core::GameConst::ExpertColor},
        {"ChallengeColor", core::GameConst::ChallengeColor},
    };
    // Rounds rather than truncates, so a channel stored as a float slightly under its byte value
    // still maps back to it; 0.5 gives 127.5 and then 128.
    auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
    for (const auto& [name, colour] : colours) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(style_["palette"].contains(name));
        Rgb rgb{};
        ASSERT_TRUE(ParseRgb(style_["palette"][name], rgb)) << style_["palette"][name];
        EXPECT_EQ(rgb, (Rgb{byte(colour.r), byte(colour.g), byte(colour.b)}));
    }
}

TEST_F(StyledTemplates, TemplatesLoadWithoutComplaint) {
    engine::Engine engine;
    engine::Runtime::Install(engine);
    // Materials of the templates name the game's programs.
    core::GameShaders::Register();
    // Declared ahead of the loop so that it is in place while the templates load.
    test_support::ExpectedErrors log;
    for (const std::string& file : files_) {
        // Drops the five characters of ".json": Prefabs/UI/DemoWnd.json is loaded as
        // Prefabs/UI/DemoWnd.
        const std::string path = file.substr(0, file.size() - 5);
        const auto asset = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(asset, nullptr) << path;
        EXPECT_NE(asset->Root(), nullptr) << path;
    }
    // Warnings count as failures too, so a template that loads but draws a complaint does not
    // pass.
    EXPECT_EQ(log.Errors() + log.Count(engine::LogChannel::Warning), 0) << log.All();
}

}  // namespace
