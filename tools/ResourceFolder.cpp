/*
 * Turns a folder tree into the text files the game checks its resources against.
 * BuildResourceFolder walks the group folders in sorted order, hashes every file, writes one group
 * file per folder and hashes that text in turn for the version list, so a change in any file
 * reaches the top of the chain. The catalogue is filled last and from the packages on disk, so
 * those have to be in place before the call. The first failure ends the run with `error` set and
 * an empty result; files already written stay.
 */
#include "tools/ResourceFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CachePath.h"
#include "src/assets/Sha1Hasher.h"
#include "src/core/AppConst.h"

namespace tools {

namespace {

namespace str = assets::str;

bool ReadBytes(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The text goes to a sibling file ending in .new and is renamed over the target only after a
// successful flush, so a failed write leaves the old file whole. The inner scope closes the stream
// before the rename, which Windows would refuse on an open file.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temp = path.string() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

std::string Line(std::string_view text) { return std::string(text) + std::string(str::kLineBreak); }

// A root without a catalogue counts as done. Otherwise every bundle must name a path that
// CachePath accepts and that can be read under the catalogue folder; one that fails leaves the
// file on disk untouched, because the filled document is written only after the loop.
bool FillCatalogue(const std::filesystem::path& root, std::string& error) {
    const std::filesystem::path file = root / std::string(str::kCatalogFileName);
    std::string text;
    if (!std::filesystem::exists(file)) return true;
    if (!ReadBytes(file, text)) {
        error = "cannot read " + file.string();
        return false;
    }
    std::string why = "not a JSON object";
    nlohmann::json doc = engine::ParseJson(text, &why).value_or(nlohmann::json());
    if (!doc.is_object()) {
        error = file.string() + " (" + why + ")";
        return false;
    }
    assets::Sha1Hasher sha1;
    for (auto& [name, bundle] : doc["bundles"].items()) {
        const std::string relative = bundle.value("file", std::string());
        std::string bytes;
        if (!assets::CachePath::IsSafe(relative) ||
            !ReadBytes(root / std::string(str::kCatalogFolder) / relative, bytes)) {
            error = "catalogue bundle missing: " + name;
            return false;
        }
        bundle["size"] = bytes.size();
        bundle["hash"] = sha1.ComputeBase64(bytes);
    }
    if (!WriteText(file, doc.dump(2) + "\n")) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace

std::vector<GroupSummary> BuildResourceFolder(const std::filesystem::path& root, int version, std::string& error) {
    std::vector<GroupSummary> groups;
    std::vector<std::filesystem::path> folders;
    // A mistyped folder is the usual slip: say so plainly instead of throwing out of the tool.
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        error = "not a folder: " + root.string();
        return {};
    }
    for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory() && it->path().filename() != std::string(str::kCatalogFolder)) folders.push_back(it->path());
    }
    if (ec) {
        error = "cannot list " + root.string() + " (" + ec.message() + ")";
        return {};
    }
    // Directory iteration has no fixed order; sorting here and for the names below makes the same
    // tree give the same text and so the same hashes.
    std::sort(folders.begin(), folders.end());
    assets::Sha1Hasher sha1;
    std::string list = Line(std::string(str::kHeaderMarker) + std::to_string(version));
    for (const auto& folder : folders) {
        std::vector<std::string> names;
        for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file()) names.push_back(std::filesystem::relative(it->path(), folder).generic_string());
        }
        if (ec) {
            error = "cannot list " + folder.string() + " (" + ec.message() + ")";
            return {};
        }
        std::sort(names.begin(), names.end());
        std::string records;
        for (const std::string& name : names) {
            // The fields of a record are split at the separator, so a name holding | would shift
            // the hash and size of its line.
            if (!assets::CachePath::IsSafe(name) || name.find_first_of("|@") != std::string::npos) {
                error = "file name the group file cannot hold: " + name;
                return {};
            }
            std::string bytes;
            if (!ReadBytes(folder / name, bytes)) {
                error = "cannot read " + (folder / name).string();
                return {};
            }
            records += Line(name + std::string(str::kFieldSeparator) + sha1.ComputeBase64(bytes) +
                            std::string(str::kFieldSeparator) + std::to_string(bytes.size()));
        }
        const std::string group = folder.filename().string();
        const std::string groupFile = Line(std::string(str::kHeaderMarker) + std::to_string(version) +
                                           std::string(str::kHeaderSeparator) + std::to_string(names.size())) +
                                      records;
        if (!WriteText(root / (group + std::string(str::kGroupFileExtension)), groupFile)) {
            error = "cannot write the group file of " + group;
            return {};
        }
        // The hash covers the group file's full text, header included, so a new version number
        // changes every group's hash even when no file in it changed.
        GroupSummary summary{group, sha1.ComputeBase64(groupFile), static_cast<int>(names.size())};
        list += Line(summary.name + std::string(str::kFieldSeparator) + summary.hash + std::string(str::kFieldSeparator) +
                     std::to_string(summary.fileCount));
        groups.push_back(std::move(summary));
    }
    if (!WriteText(root / core::AppConst::FILE_VERSION(), list)) {
        error = "cannot write the version list";
        return {};
    }
    if (!FillCatalogue(root, error)) return {};
    return groups;
}

}  // namespace tools
