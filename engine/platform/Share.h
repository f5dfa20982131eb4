#pragma once
// engine/platform/Share.h — the phone's share sheet.
//
// The desktop sheet opens nothing: it records what was shared and answers after a short delay
// with a settable result and target. A file that does not exist makes the share fail (logged).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Service.h"
#include "engine/platform/internal/Delays.h"

namespace engine {

struct ShareContent {
    std::string filePath;  // "" for none
    std::string subject;
    std::string text;
    std::string url;
};

enum class ShareResult : std::uint8_t { Shared, NotShared, Unknown };

// The result and the application the player chose ("" when none).
using ShareCallback = std::function<void(ShareResult result, const std::string& target)>;

class IShare : public PlatformService {
public:
    // Opens the sheet; `done` (may be empty) runs in a later Poll.
    virtual void Share(const ShareContent& content, ShareCallback done) = 0;
};

class DesktopShare final : public IShare {
public:
    float answerDelay = 0.5f;  // seconds (scaled)
    void SetAnswer(ShareResult result, std::string target) {
        result_ = result;
        target_ = std::move(target);
    }
    // Everything shared, in order.
    const std::vector<ShareContent>& Shared() const { return shared_; }

    void Share(const ShareContent& content, ShareCallback done) override;
    void Poll() override { delays_.Run(); }

private:
    std::vector<ShareContent> shared_;
    ShareResult result_ = ShareResult::Shared;
    std::string target_ = "desktop";
    platform_detail::Delays delays_;
};

}  // namespace engine
