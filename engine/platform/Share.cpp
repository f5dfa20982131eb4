/*
 * Records each share, including one whose file is missing, and queues its answer for a later Poll.
 */
#include "engine/platform/Share.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

void DesktopShare::Share(const ShareContent& content, ShareCallback done) {
    shared_.push_back(content);
    std::error_code ec;
    const bool missing = !content.filePath.empty() && !std::filesystem::is_regular_file(content.filePath, ec);
    if (missing) Log::Error("[platform] share file missing: " + content.filePath);
    // Result and target are fixed now, so a later SetAnswer affects only later shares.
    const ShareResult result = missing ? ShareResult::NotShared : result_;
    const std::string target = missing ? std::string() : target_;
    delays_.After(answerDelay, [done = std::move(done), result, target] {
        if (done) done(result, target);
    });
}

}  // namespace engine
