#pragma once
// src/services/ShareHelper.h — shares a screenshot with a text through the phone's share sheet.
//
//     services::ShareHelper::Instance()->Share(text);
//
// At the end of the frame the screen is written as a PNG under one fixed name in the temporary
// cache folder (written under a temporary name first, then renamed over the last one, so a
// half-written picture is never shared), and the sheet opens with the picture, the localised
// subject, the text and the store link. The sheet's answer is only logged.

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/core/BehaviourSingleton.h"

namespace services {

class ShareHelper : public core::BehaviourSingleton<ShareHelper> {
    ENGINE_COMPONENT(ShareHelper)
public:
    std::string shareText;

    void Share(const std::string& text);
    // Where the picture is written.
    static std::string ScreenshotPath();

private:
    engine::Task ShareRoutine();
};

}  // namespace services
