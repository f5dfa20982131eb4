// resource_tool — the resource server's folder, made and served.
//
//   resource_tool build <folder> <version>
//       writes the group file of every group folder and the version list (with SHA-1 hashes),
//       and fills the sizes and hashes of catalog.json's bundles
//   resource_tool bundle <out.bundle> <name>=<kind>:<file> ...
//       packs files into an asset bundle
//   resource_tool models <model sources> <folder>
//       packs the downloadable items' templates and models into catalogue packages of the folder
//       and lists them in its catalog.json (run build afterwards for their sizes and hashes)
//   resource_tool serve <folder> [port]
//       serves the folder on 127.0.0.1 (by default on the port of the game's default RemoteUrl)
//       with byte ranges

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "src/assets/AssetStrings.h"
#include "tools/BundleWriter.h"
#include "tools/ModelPackages.h"
#include "tools/ResourceFolder.h"
#include "tools/ResourceServer.h"

namespace {

int Usage() {
    std::cerr << "usage: resource_tool build <folder> <version>\n"
                 "       resource_tool bundle <out.bundle> <name>=<kind>:<file> ...\n"
                 "       resource_tool models <model sources> <folder>\n"
                 "       resource_tool serve <folder> [port]\n";
    return 2;
}

int Build(const std::vector<std::string>& args) {
    int version = 0;
    if (args.size() != 2 || !engine::TryParseInt(args[1], version) || version < 0) return Usage();
    std::string error;
    auto groups = tools::BuildResourceFolder(args[0], version, error);
    if (!error.empty()) {
        std::cerr << "resource_tool: " << error << "\n";
        return 1;
    }
    for (const auto& group : groups) {
        std::cout << group.name << ": " << group.fileCount << " files, " << group.hash << "\n";
    }
    return 0;
}

int Bundle(const std::vector<std::string>& args) {
    if (args.size() < 2) return Usage();
    std::vector<tools::BundleItem> items;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::size_t equals = args[i].find('=');
        const std::size_t colon = args[i].find(':', equals == std::string::npos ? 0 : equals);
        if (equals == std::string::npos || colon == std::string::npos) return Usage();
        items.push_back({args[i].substr(0, equals), args[i].substr(equals + 1, colon - equals - 1), args[i].substr(colon + 1), {}});
    }
    std::string error;
    if (!tools::WriteBundle(args[0], items, error)) {
        std::cerr << "resource_tool: " << error << "\n";
        return 1;
    }
    return 0;
}

int Models(const std::vector<std::string>& args) {
    if (args.size() != 2) return Usage();
    std::string error;
    const auto packed = tools::PackModels(args[0], args[1], error);
    if (!error.empty()) {
        std::cerr << "resource_tool: " << error << "\n";
        return 1;
    }
    for (const auto& model : packed) std::cout << model.model << ": " << model.assets << " assets\n";
    return 0;
}

int Serve(const std::vector<std::string>& args) {
    int port = assets::str::kDefaultServerPort;
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !engine::TryParseInt(args[1], port))) return Usage();
    std::string error;
    tools::ServeResourceFolder(args[0], port, error);
    std::cerr << "resource_tool: " << error << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "build") return Build(args);
    if (command == "bundle") return Bundle(args);
    if (command == "models") return Models(args);
    if (command == "serve") return Serve(args);
    return Usage();
}
