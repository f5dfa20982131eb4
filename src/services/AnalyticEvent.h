#pragma once
// src/services/AnalyticEvent.h — the catalogue of fixed analytics event names; each value is
// sent under its own name.

#include <string_view>

namespace services {

enum class AnalyticEvent : int {
    vk_button_play = 21,  // a chosen song starts
    vk_start_play = 26,   // a level starts
};

// The name an event value is sent under; empty for a value outside the catalogue.
constexpr std::string_view AnalyticEventName(AnalyticEvent event) {
    switch (event) {
        case AnalyticEvent::vk_button_play: return "vk_button_play";
        case AnalyticEvent::vk_start_play: return "vk_start_play";
    }
    return {};
}

}  // namespace services
