#include "src/services/AnalyticHelper.h"

#include <variant>
#include <vector>

#include "engine/core/Text.h"
#include "engine/platform/Platform.h"
#include "src/core/Strings.h"
#include "src/ui/UiStrings.h"

namespace services {

void AnalyticHelper::FireEvent(AnalyticEvent type, engine::Properties* data, bool paged, bool report) {
    FireEvent(std::string(AnalyticEventName(type)), data, paged, report, false);
}

void AnalyticHelper::FirstShowWndEvnet(const std::string& name) {
    const std::string event =
        std::string(ui::str::kWindowEventPrefix) + name + std::string(ui::str::kFirstShowSuffix);
    engine::Platform::EventAnalytics().LogEvent(event);
}

void AnalyticHelper::Initialize() {
    initialized_ = true;
}

void AnalyticHelper::FireEvent(const std::string& name, engine::Properties* data, bool paged, bool report,
                               bool /*social*/) {
    engine::Properties own;
    engine::Properties& map = data != nullptr ? *data : own;
    const std::string returning(core::str::kAnalyticReturningUser);
    if (!map.Contains(returning)) map.Assign(returning, static_cast<std::int32_t>(returningUser_));
    const std::string page(core::str::kAnalyticPage);
    if (paged && !currentLocation_.empty() && !map.Contains(page)) {
        map.Assign(page, engine::ToLowerAscii(currentLocation_));
    }
    SendEvent(name, map, report);
}

void AnalyticHelper::SendEvent(const std::string& name, const engine::Properties& data, bool report) {
    std::vector<engine::AnalyticsParameter> parameters;
    engine::TextValues texts;
    for (const auto& [key, value] : data) {
        engine::AnalyticsParameter p{key, {}};
        if (const double* d = std::get_if<double>(&value)) {
            p.value = *d;
        } else if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) {
            p.value = *i;
        } else if (const std::int32_t* small = std::get_if<std::int32_t>(&value)) {
            // The returning-user flag is one: the services must get a number, not its text.
            p.value = static_cast<std::int64_t>(*small);
        } else {
            p.value = engine::PropertyText(value);
        }
        parameters.push_back(std::move(p));
        texts.Assign(key, engine::PropertyText(value));
    }
    engine::Platform::EventAnalytics().LogEvent(name, parameters);
    if (report) engine::Platform::Attribution().LogEvent(name, texts);
}

}  // namespace services
