#pragma once
// src/gameplay/GameplayConfig.h — tuning numbers of level play from the game's JSON configuration.

#include <string_view>

namespace gameplay {

// The value under `key` (a number, or a text holding one); missing or not a finite number: the
// fallback, with one warning naming the key.
float ConfigFloat(std::string_view key, float fallback);
// The same, truncated to a whole number.
int ConfigInt(std::string_view key, int fallback);

}  // namespace gameplay
