/*
 * Turns each model template into one bundle holding the template, its model and any colour files
 * found, then records the bundles in the site's catalogue. An existing catalogue is loaded first
 * and updated in place, so entries for other bundles survive. The catalogue is written only after
 * every bundle has succeeded. An earlier failure leaves it untouched, though bundles already
 * written stay on disk.
 */
#include "tools/ModelPackages.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "src/assets/AssetStrings.h"
#include "src/data/DataStrings.h"
#include "src/gameplay/skins/SkinStrings.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "tools/BundleWriter.h"

namespace tools {

namespace {

namespace fs = std::filesystem;
namespace skins = gameplay::skins;

enum class Kind { Actor, Skate, Sword };

struct Source {
    Kind kind;
    const char* templates;  // the templates' folder
    const char* models;     // their models' folder
};

// A template and its model share a file name across the two folders; the kind decides which
// colours are looked up.
constexpr Source kSources[] = {
    {Kind::Actor, "Prefabs/Characters", "Models/Actors"},
    {Kind::Skate, "Prefabs/Models/Skates", "Models/Skates"},
    {Kind::Sword, "Prefabs/Models/Swords", "Models/Swords"},
};

constexpr const char* kPackageFolder = "models";
constexpr const char* kSkateColours = "Models/Skates/Colors";
constexpr int kSkateColourCount = 4;
constexpr int kSwordColourCount = 4;

// A file packed under its path relative to the sources.
BundleItem Item(const fs::path& sources, const std::string& name, const std::string& kind, const std::string& relative) {
    return {name, kind, sources / relative, relative};
}

// The asset kind of a colour file of `base` (png or material), or empty when there is none.
std::string ColourFile(const fs::path& sources, const std::string& base, std::string& relative) {
    // The png is tried first, so it wins when both files exist.
    for (const auto& [extension, kind] : {std::pair{".png", "Texture"}, std::pair{".mat.json", "Material"}}) {
        if (fs::is_regular_file(sources / (base + extension))) {
            relative = base + extension;
            return kind;
        }
    }
    return {};
}

// The colours the game asks the catalogue for, by the item's kind.
void AddColours(const fs::path& sources, Kind kind, const std::string& model, std::vector<BundleItem>& items) {
    std::string relative;
    if (kind == Kind::Skate) {
        for (int i = 0; i < kSkateColourCount; ++i) {
            const std::string base = std::string(kSkateColours) + "/" + model + "_" + std::to_string(i);
            // Only materials count for skates: a colour that has a png is skipped, even with a
            // material beside it.
            if (ColourFile(sources, base, relative) == "Material") {
                items.push_back(Item(sources, model + std::string(skins::str::kSkateColorSeparator) + std::to_string(i),
                                     "Material", relative));
            }
        }
        return;
    }
    if (kind != Kind::Sword) return;
    int id = 0;
    const std::size_t underscore = model.rfind('_');
    // The number after the last underscore is the sword's id, 12 for a name ending in _12. Without
    // one, the sword gets no colours.
    if (underscore == std::string::npos || !engine::TryParseInt(model.substr(underscore + 1), id)) return;
    const std::string folder = std::string(skins::str::kSwordTexturePrefix) + std::to_string(skins::SwordSkinChanger::TextureIdOf(id));
    // Passes 1 to 4 are the numbered colours; the extra fifth is the default one, with its own
    // suffixes for the file and the asset name.
    for (int i = 1; i <= kSwordColourCount + 1; ++i) {
        const bool isDefault = i > kSwordColourCount;
        const std::string base = folder + (isDefault ? std::string(skins::str::kSwordBuiltinDefaultSuffix) : "/" + std::to_string(i));
        const std::string assetKind = ColourFile(sources, base, relative);
        if (assetKind.empty()) continue;
        const std::string name = model + (isDefault ? std::string(skins::str::kSwordDownloadedDefaultSuffix)
                                                    : std::string(skins::str::kSwordColorSeparator) + std::to_string(i));
        items.push_back(Item(sources, name, assetKind, relative));
    }
}

bool ReadText(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

std::vector<PackedModel> PackModels(const fs::path& sources, const fs::path& site, std::string& error) {
    const fs::path catalogFile = site / std::string(assets::str::kCatalogFileName);
    nlohmann::json catalog = {{"version", 1}, {"bundles", nlohmann::json::object()}, {"addresses", nlohmann::json::object()},
                              {"labels", nlohmann::json::object()}};
    if (fs::exists(catalogFile)) {
        std::string text;
        std::string why = "unreadable or not a JSON object";
        // Reset to null so that a file that cannot be read fails the same is_object test as one
        // that does not parse.
        catalog = nlohmann::json();
        if (ReadText(catalogFile, text)) catalog = engine::ParseJson(text, &why).value_or(nlohmann::json());
        if (!catalog.is_object()) {
            error = catalogFile.string() + " (" + why + ")";
            return {};
        }
        // An older catalogue may lack a part; the parts that exist keep their entries.
        for (const char* part : {"bundles", "addresses", "labels"}) {
            if (!catalog.contains(part)) catalog[part] = nlohmann::json::object();
        }
    }
    const fs::path out = site / std::string(assets::str::kCatalogFolder) / kPackageFolder;
    std::error_code ec;
    fs::create_directories(out, ec);
    std::vector<PackedModel> packed;
    for (const Source& source : kSources) {
        std::vector<std::string> models;
        // The error code ends the loop as well as the end iterator does, so it is tested
        // afterwards to tell a failed listing from a finished one.
        for (fs::directory_iterator it(sources / source.templates, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file() && it->path().extension() == ".json") models.push_back(it->path().stem().string());
        }
        if (ec) {
            error = "cannot list " + (sources / source.templates).string() + " (" + ec.message() + ")";
            return {};
        }
        // Directory order is unspecified; sorting keeps the packing order and the returned list
        // stable.
        std::sort(models.begin(), models.end());
        for (const std::string& model : models) {
            const std::string glb = std::string(source.models) + "/" + model + ".glb";
            if (!fs::is_regular_file(sources / glb)) {
                error = "no model for the template " + model + ": " + glb;
                return {};
            }
            std::vector<BundleItem> items{Item(sources, model, "Template", std::string(source.templates) + "/" + model + ".json"),
                                          Item(sources, std::string(source.models) + "/" + model, "Model", glb)};
            AddColours(sources, source.kind, model, items);
            const std::string file = std::string(kPackageFolder) + "/" + model + ".bundle";
            if (!WriteBundle(out / (model + ".bundle"), items, error)) return {};
            // Size and hash come from BuildResourceFolder; a placeholder keeps the catalogue readable.
            catalog["bundles"][model] = {{"file", file}, {"size", 1}, {"hash", ""}};
            for (const BundleItem& item : items) {
                // The model travels in the bundle but gets no address of its own in the catalogue.
                if (item.kind == "Model") continue;
                catalog["addresses"][item.name] = {{"bundle", model}, {"asset", item.name}, {"kind", item.kind}};
            }
            if (source.kind == Kind::Skate) {
                for (std::string_view suffix : data::str::kSkateDownloadSuffixes) {
                    // Each suffixed skate label points to the one bundle of that model, replacing
                    // an earlier list under the same label.
                    catalog["labels"][model + std::string(suffix)] = nlohmann::json::array({model});
                }
            }
            // The count includes the template and the model, so it is at least 2.
            packed.push_back({model, static_cast<int>(items.size())});
        }
    }
    std::ofstream write(catalogFile, std::ios::binary | std::ios::trunc);
    write << catalog.dump(2) << "\n";
    // Flushing here brings out a write error while it can still be reported; the destructor would
    // swallow it.
    if (!write.flush()) {
        error = "cannot write " + catalogFile.string();
        return {};
    }
    return packed;
}

}  // namespace tools
