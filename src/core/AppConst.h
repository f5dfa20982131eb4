#pragma once
// src/core/AppConst.h — application and resource constants.

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "src/core/Strings.h"

namespace core {

struct AppConst {
    static constexpr std::string_view AssetDirname = str::kAssetDirname;  // folder of downloaded assets
    static constexpr std::string_view ResTables = str::kResTables;        // group or folder of the text tables
    static constexpr std::string_view RES_VER = str::kResVer;             // resource version
    static constexpr std::string_view RES_GROUP = str::kResGroup;         // the two groups updated at start
    static constexpr std::string_view RES_GROUP1 = str::kResGroup1;
    static constexpr std::string_view UIFontPath = str::kUIFontPath;      // resource path of the interface font
    static constexpr float UI_Fade_Time = 1.0f;                           // seconds

    // The version file's name: the fixed pattern with RES_VER.
    static std::string FILE_VERSION() { return engine::Format(str::kFileVersionPattern, RES_VER); }
};

}  // namespace core
