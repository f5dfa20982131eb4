/*
 * Start works out logPath, creates the folder if needed and keeps the game object across scene
 * loads. A folder that cannot be made is logged and does not stop the start.
 */
#include "src/services/ExceptionHandler.h"

#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(ExceptionHandler, engine::Component)

void ExceptionHandler::DeclareFields(engine::FieldList<ExceptionHandler>& f) {
    f.Add("IsHandler", &ExceptionHandler::IsHandler);
    f.Add("IsQuitWhenException", &ExceptionHandler::IsQuitWhenException);
}

void ExceptionHandler::Start() {
    logPath = engine::Paths::PersistentDataPath() / std::string(str::kLogFolderName);
    // The folder is named by its role: the path holds the player's account name on some phones.
    engine::Log::Info(std::string(str::kLogLogFolder));
    // The error_code overloads report trouble without throwing. If the existence check itself
    // fails it returns false, and creating the folder is tried anyway.
    std::error_code ec;
    if (!std::filesystem::exists(logPath, ec)) {
        std::filesystem::create_directories(logPath, ec);
        if (ec) engine::Log::Error(engine::Format(str::kLogLogFolderFailed, ec.message()));
    }
    engine::DontDestroyOnLoad(&GetGameObject());
}

}  // namespace services
