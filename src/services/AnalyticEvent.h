#pragma once
// src/services/AnalyticEvent.h — the catalogue of fixed analytics event names; each value is
// sent under its own name.

#include <string_view>

namespace services {

enum class AnalyticEvent : int {
    vk_open = 20,         // the game opens (with the first-play flag)
    vk_button_play = 21,  // a chosen song starts
    vk_start_play = 26,   // a level starts
    get_open_2nd = 41,    // the game opens on the day after the first
};

// The name an event value is sent under; empty for a value outside the catalogue.
constexpr std::string_view AnalyticEventName(AnalyticEvent event) {
    switch (event) {
        case AnalyticEvent::vk_open: return "vk_open";
        case AnalyticEvent::get_open_2nd: return "get_open_2nd";
        case AnalyticEvent::vk_button_play: return "vk_button_play";
        case AnalyticEvent::vk_start_play: return "vk_start_play";
    }
    return {};
}

}  // namespace services
