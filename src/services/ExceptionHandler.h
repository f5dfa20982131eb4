#pragma once
// src/services/ExceptionHandler.h — makes the folder for log files under the persistent data
// folder when it starts (an existing folder is left alone) and stays for the run.

#include <filesystem>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"

namespace services {

class ExceptionHandler : public engine::Component {
    ENGINE_COMPONENT(ExceptionHandler)
public:
    static void DeclareFields(engine::FieldList<ExceptionHandler>& f);

    // Nothing reads these two; they stay for the templates that set them.
    bool IsHandler = true;
    bool IsQuitWhenException = true;
    std::filesystem::path logPath;

protected:
    void Start() override;
};

}  // namespace services
