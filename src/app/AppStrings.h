#pragma once
// src/app/AppStrings.h — the fixed texts of the start-up, scenes and game facade: resource
// names, saved-setting keys, log lines.

#include <string_view>

namespace app::str {

// ---- Resources --------------------------------------------------------------------------------
inline constexpr std::string_view kMainScriptTemplate = "Prefabs/App/MainScript";
inline constexpr std::string_view kStartUpObjectTemplate = "Prefabs/App/StartUpObject";
inline constexpr std::string_view kAllTablesResource = "Config/AllTables";
inline constexpr std::string_view kLocalFilesResource = "Config/LocalFiles";

// ---- Scenes ---------------------------------------------------------------------------------
inline constexpr std::string_view kEntrySceneName = "Entry";

// ---- Analytics --------------------------------------------------------------------------------
inline constexpr std::string_view kParamFirstPlay = "first_play";
inline constexpr std::string_view kAdKeywordsInfo = "startup";

// ---- Log lines --------------------------------------------------------------------------------
inline constexpr std::string_view kErrMainScriptTemplate = "[app] start-up template missing: {0}";
inline constexpr std::string_view kErrMainScriptComponent = "[app] start-up template has no MainScript: ";
inline constexpr std::string_view kLogTablesList = "[app] table list: {0}";
inline constexpr std::string_view kLogLocalFiles = "[app] local files: {0}";
inline constexpr std::string_view kErrListResource = "[app] list resource unreadable: {0} ({1})";
inline constexpr std::string_view kLogTableLoaded = "[app] table loaded, {0} left";
inline constexpr std::string_view kErrTableFailed = "[app] table failed to load: {0}";
inline constexpr std::string_view kErrTablesTimeout = "[app] tables not answered after {0} s, going on without: {1}";
inline constexpr std::string_view kLogTablesDone = "[app] tables ready at {0} ms";
inline constexpr std::string_view kLogDataInit = "[app] data initialised at {0} ms";
inline constexpr std::string_view kLogRootReady = "[app] interface root ready at {0} ms";
inline constexpr std::string_view kLogReady = "[app] start-up ready";
inline constexpr std::string_view kLogSceneLoaded = "[app] scene {0} loaded in {1} ms";
inline constexpr std::string_view kLogPausing = "[app] pause override: pausing";
inline constexpr std::string_view kLogResuming = "[app] pause override: resuming";

}  // namespace app::str
