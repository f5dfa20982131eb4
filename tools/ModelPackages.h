#pragma once
// tools/ModelPackages.h — packs the downloadable riders, boards and swords into catalogue packages
// of a resource server's folder.
//
// Input: the model sources (resources_remote/sources/models): Prefabs/Characters/<Model>.json,
// Prefabs/Models/Skates/<Model>.json and Prefabs/Models/Swords/<Model>.json, each beside its
// Models/<Actors|Skates|Swords>/<Model>.glb. One package per template, written to
// <site>/catalog/models/<Model>.bundle, holding the template and its model under their resource
// paths (the game mounts an open package, so the template finds its model), plus the colours the
// game asks the catalogue for by the item's `Model`:
//   skates   <Model>_c<i>        Material  Models/Skates/Colors/<Model>_<i>.mat.json
//   swords   <Model>_c<1..4>     Texture or Material  Textures/Swords/<texture id>/<i>.png|.mat.json
//            <Model>_default     the same for default.png|.mat.json
// (the texture id as the sword changer maps it). The catalogue (<site>/catalog.json) gets each
// package, an address per asset, and for a skate one label per further download name
// (<Model>_wheels, ...: the names SkateData::DownloadKeys lists) naming the skate's template.
// Sizes and hashes are left to BuildResourceFolder. Entries of other packages stay as they are.

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct PackedModel {
    std::string model;
    int assets = 0;
};

// Writes the packages and the catalogue entries; the packages written, or `error` set.
std::vector<PackedModel> PackModels(const std::filesystem::path& sources, const std::filesystem::path& site, std::string& error);

}  // namespace tools
