/*
 * Reads every item into memory, lists them in a JSON manifest and writes both into a zip archive.
 * All sources are read before the old bundle is removed, so an unreadable one leaves that bundle
 * in place. The manifest goes in last, and nothing reaches the disk until the archive is closed.
 */
#include "tools/BundleWriter.h"

#include <zip.h>

#include <ctime>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "src/assets/AssetStrings.h"

namespace tools {

namespace {

// 2026-01-01 00:00 UTC: every member's time, so a bundle's bytes depend on its items alone.
constexpr time_t kMemberTime = 1767225600;

// Used for the manifest and for the archive, so both name the same path; a/b.png without a member
// becomes b.png.
std::string MemberOf(const BundleItem& item) { return item.member.empty() ? item.source.filename().string() : item.member; }

}  // namespace

bool WriteBundle(const std::filesystem::path& out, const std::vector<BundleItem>& items, std::string& error) {
    // Every member's bytes must outlive zip_close, which is when libzip reads them.
    std::vector<std::string> contents;
    // One slot per item, in item order, plus a last one for the manifest.
    contents.reserve(items.size() + 1);
    nlohmann::json manifest = {{"assets", nlohmann::json::array()}};
    for (const BundleItem& item : items) {
        std::ifstream in(item.source, std::ios::binary);
        if (!in) {
            error = "cannot read " + item.source.string();
            return false;
        }
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        manifest["assets"].push_back({{"name", item.name}, {"kind", item.kind}, {"file", MemberOf(item)}});
    }
    contents.push_back(manifest.dump(2));

    std::filesystem::remove(out);
    int code = 0;
    zip_t* archive = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        error = "cannot create " + out.string();
        return false;
    }
    auto add = [&](const std::string& name, const std::string& bytes) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            source == nullptr ? -1 : zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A successful zip_file_add takes the source over, so it is freed here only after a
            // failure.
            if (source != nullptr) zip_source_free(source);
            error = "cannot add " + name + ": " + zip_strerror(archive);
            return false;
        }
        if (zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kMemberTime, 0) != 0) {
            error = "cannot date " + name + ": " + zip_strerror(archive);
            return false;
        }
        return true;
    };
    bool ok = true;
    for (std::size_t i = 0; ok && i < items.size(); ++i) ok = add(MemberOf(items[i]), contents[i]);
    if (ok) ok = add(std::string(assets::str::kBundleManifest), contents.back());
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) != 0) {
        error = "cannot write " + out.string() + ": " + zip_strerror(archive);
        // A failed zip_close leaves the archive allocated, so it still has to be discarded.
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace tools
