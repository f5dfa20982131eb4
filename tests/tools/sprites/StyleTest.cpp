// The style pass and the styled window templates: the pass leaves unstyled templates alone and
// changes nothing on a second run; every styled object keeps the rules of the style file.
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
#include "tests/src/data/DataTestSupport.h"
#include "tests/support/ExpectedErrors.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

const fs::path kSource = GAME_SOURCE_DIR;
const fs::path kResources = kSource / "resources";
const fs::path kStyle = kSource / "tools" / "sprites" / "style.json";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int RunStyle(const fs::path& resources, bool check) {
    const std::string command = std::string(SPRITE_TOOL) + " style --style '" + kStyle.string() + "' --resources '" +
                                resources.string() + "'" + (check ? " --check" : "") + " > /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const Json* Component(const Json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const Json& c : object["components"]) {
        if (c.value("type", "") == type) return &c;
    }
    return nullptr;
}

struct Styled {
    std::string file;
    std::string path;  // object names from the root
    std::string cls;
    const Json* object;
};

void Collect(const Json& object, const std::string& file, const std::string& parent, std::vector<Styled>& out) {
    const std::string path = parent.empty() ? object.value("name", "") : parent + "/" + object.value("name", "");
    if (const Json* marker = Component(object, "StyleClass")) {
        out.push_back({file, path, (*marker)["fields"].value("name", ""), &object});
    }
    if (!object.contains("children")) return;
    for (const Json& child : object["children"]) Collect(child, file, path, out);
}

TEST(StyleTool, RestylesOnlyTemplatesThatNameAClassAndIsStable) {
    const fs::path root = data::test::MakeTempDir("style");
    const std::string plain = "{\"name\": \"Plain\",   \"children\": [{\"name\": \"Odd\"}]}\n";
    data::test::WriteFile(root / "Prefabs/UI/Plain.json", plain);
    data::test::WriteFile(root / "Prefabs/UI/Items/Dressed.json",
                          R"({"name": "Dressed", "children": [{"name": "Ok", "transform": {"type": "RectTransform",
                          "fields": {"sizeDelta": [301, 90], "anchoredPosition": [13, -5]}},
                          "components": [{"type": "StyleClass", "fields": {"name": "ButtonBlue"}},
                                         {"type": "Image", "fields": {"color": "#123456"}}]}]})");
    ASSERT_EQ(RunStyle(root, true), 1) << "the check reports the template that would change";
    ASSERT_EQ(RunStyle(root, false), 0);
    EXPECT_EQ(ReadAll(root / "Prefabs/UI/Plain.json"), plain) << "a template without a style class stays as it was";
    const std::string once = ReadAll(root / "Prefabs/UI/Items/Dressed.json");
    const Json ok = Json::parse(once)["children"][0];
    EXPECT_EQ(ok["transform"]["fields"]["sizeDelta"], Json::parse("[304, 120]")) << "grid and button height";
    EXPECT_EQ(ok["transform"]["fields"]["anchoredPosition"], Json::parse("[16, -8]"));
    const Json* image = Component(ok, "Image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ((*image)["fields"]["color"], "#FFFFFF");
    EXPECT_EQ((*image)["fields"]["sprite"], "Sprites/UI/Common#btn_blue");
    EXPECT_EQ(RunStyle(root, true), 0) << "a second run changes nothing";
    ASSERT_EQ(RunStyle(root, false), 0);
    EXPECT_EQ(ReadAll(root / "Prefabs/UI/Items/Dressed.json"), once);
    fs::remove_all(root);
}

TEST(StyleTool, ShippedTemplatesAreUpToDate) { EXPECT_EQ(RunStyle(kResources, true), 0) << "run `ninja game_style`"; }

class StyledTemplates : public data::test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        style_ = Json::parse(ReadAll(kStyle));
        for (const auto& e : fs::recursive_directory_iterator(kResources / "Prefabs" / "UI")) {
            if (e.path().extension() != ".json") continue;
            const std::string file = fs::relative(e.path(), kResources).generic_string();
            docs_.push_back(std::make_unique<Json>(Json::parse(ReadAll(e.path()))));
            const std::size_t before = styled_.size();
            Collect(*docs_.back(), file, "", styled_);
            if (styled_.size() > before) files_.push_back(file);
        }
    }
    Json style_;
    std::vector<std::unique_ptr<Json>> docs_;
    std::vector<Styled> styled_;
    std::vector<std::string> files_;
};

TEST_F(StyledTemplates, EveryStyledObjectKeepsTheRules) {
    ASSERT_FALSE(styled_.empty());
    std::vector<std::string> palette;
    for (const auto& [key, value] : style_["palette"].items()) palette.push_back(value.get<std::string>());
    std::vector<std::string> fonts;
    for (const auto& [key, value] : style_["fonts"].items()) fonts.push_back(value.get<std::string>());
    const std::vector<int> sizes = style_["textSizes"].get<std::vector<int>>();
    const int grid = style_["grid"].get<int>();
    const double minButton = style_["minButtonHeight"].get<double>();
    for (const Styled& s : styled_) {
        SCOPED_TRACE(s.file + " " + s.path + " (" + s.cls + ")");
        ASSERT_TRUE(style_["classes"].contains(s.cls)) << "unknown class";
        const Json& cls = style_["classes"][s.cls];
        const Json& rect = (*s.object)["transform"]["fields"];
        for (const char* key : {"sizeDelta", "anchoredPosition"}) {
            if (!rect.contains(key)) continue;
            for (const Json& v : rect[key]) EXPECT_EQ(std::fmod(v.get<double>(), grid), 0.0) << key << " off the grid";
        }
        if (cls.contains("minHeight")) {
            EXPECT_GE(rect["sizeDelta"][1].get<double>(), minButton) << "button too low";
        }
        if (const Json* text = Component(*s.object, "Text")) {
            const int size = (*text)["fields"].value("fontSize", 0);
            EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end()) << "text size " << size;
            const std::string font = (*text)["fields"].value("font", "");
            EXPECT_NE(std::find(fonts.begin(), fonts.end(), font), fonts.end()) << font;
        }
        for (const char* type : {"Image", "Text"}) {
            const Json* c = Component(*s.object, type);
            if (c == nullptr || !(*c)["fields"].contains("color")) continue;
            const std::string color = (*c)["fields"]["color"].get<std::string>();
            EXPECT_NE(std::find(palette.begin(), palette.end(), color), palette.end()) << type << " colour " << color;
        }
    }
}

TEST_F(StyledTemplates, StyledTemplatesLoadWithoutComplaint) {
    engine::Engine engine;
    engine::Runtime::Install(engine);
    test_support::ExpectedErrors log;
    for (const std::string& file : files_) {
        const std::string path = file.substr(0, file.size() - 5);
        const auto asset = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(asset, nullptr) << path;
        EXPECT_NE(asset->Root(), nullptr) << path;
    }
    EXPECT_EQ(log.Errors() + log.Count(engine::LogChannel::Warning), 0) << log.All();
}

}  // namespace
