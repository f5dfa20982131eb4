/*
 * Share stores the text and starts a coroutine that captures the screen, moves the picture into
 * place and opens the platform's share sheet. The text travels through shareText, which is read
 * only after the capture. A failed capture or rename ends the routine before the sheet opens.
 */
#include "src/services/ShareHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/store/Paths.h"
#include "src/data/LanguageManager.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(ShareHelper, engine::Component)

std::string ShareHelper::ScreenshotPath() {
    return (engine::Paths::TemporaryCachePath() / std::string(str::kShareFileName)).string();
}

void ShareHelper::Share(const std::string& text) {
    shareText = text;
    StartTask(ShareRoutine());
}

engine::Task ShareHelper::ShareRoutine() {
    // Capturing earlier in the frame could miss what is still to be drawn.
    co_await engine::WaitForEndOfFrame();
    const std::string path = ScreenshotPath();
    const std::string part = path + std::string(str::kShareTempSuffix);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!engine::ScreenCapture::CaptureScreenshot(part)) co_return;
    // The error_code overload reports failure through ec instead of throwing inside the coroutine.
    std::filesystem::rename(part, path, ec);
    if (ec) {
        engine::Log::Error(engine::Format(str::kLogShareFailed, ec.message()));
        // Removal reuses ec, so the rename's message has to be logged first.
        std::filesystem::remove(part, ec);
        co_return;
    }
    engine::ShareContent content;
    content.filePath = path;
    content.subject = data::TextLookup::Name(str::kKeyShareSubject);
    content.text = shareText;
    content.url = engine::Platform::Setting(std::string(str::kSettingStoreLink), std::string(str::kDefaultStoreLink));
    engine::Platform::Share().Share(content, [](engine::ShareResult result, const std::string& target) {
        engine::Log::Info(engine::Format(str::kLogShareResult, static_cast<int>(result), target));
    });
}

}  // namespace services
