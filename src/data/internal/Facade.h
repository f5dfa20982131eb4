#pragma once
// src/data/internal/Facade.h — the few calls of the game facade and the interface that the game
// data needs and those classes do not offer yet; each says which member it stands for, so that
// switching a call to that member is a change here only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace data::internal {

// GameHelper::InternetReachability: the device reports the network as reachable.
bool InternetReachability();
// GameHelper::SetChannelJava: hands the channel to the platform once a run (first non-empty text).
void SetChannelJava(std::string_view channel);
// GameHelper::GetSavedDateTime: the saved text as a date-time; the earliest date-time when the
// key is missing or the text is no date.
engine::DateTime GetSavedDateTime(std::string_view key);
// GameHelper::SaveDateTime: saves the date-time in the fixed form GetSavedDateTime reads.
void SaveDateTime(std::string_view key, const engine::DateTime& value);
// UIResourceBar::OnUpdateLv on the interface root's resource bar, when there is one.
void UpdateResourceBarLevel();
// GameHelper::ChangeSword, GameHelper::ChangeCloth and the skate skin changer, with the change
// effect: shows the item on the current character when it is a human model. The selection
// itself is the caller's to save.
void ShowSkinOnCharacter(int skinType, int itemId);
// GameHelper::GroupSort: the song group ids in display order.
std::vector<int>& GroupSort();
// GameHelper::currentTheme: the theme of group 1 of the group theme table, taken on first read.
int CurrentTheme();

}  // namespace data::internal
