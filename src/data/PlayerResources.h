#pragma once
// src/data/PlayerResources.h — the player's currencies and collected totals.
//
// Every value lives in the saved settings and is read and written on every access. One object
// exists, made by GameState::InitAllData and reached as GameState::mAccount. Some writes do
// more: the diamond count goes to analytics, shields and advert tickets tell the bus, and a new
// star total may raise the player level and unlock challenge songs.
//
// Kept on purpose: a flash count is always stored as 0, and an advert-ticket count always reads
// 0 (this edition hands out neither; their keys and messages stay for the screens that show
// them). A negative balance is refused: the setters store 0 and log the first refused write of
// each object, and a negative found stored reads as 0 (the first such read logged). Main thread only.

#include <string_view>

namespace data {

class PlayerResources {
public:
    int Gem() const;  // diamonds; default 0
    void SetGem(int value);  // negative stores 0
    int Flash() const;  // default 1
    void SetFlash(int value);  // stores 0, whatever the value
    int Shield() const;  // default 1
    void SetShield(int value);  // negative stores 0
    int AdTicket() const;  // always 0
    void SetAdTicket(int value);  // stored all the same (negative as 0), and announced
    int ChestKeyNum() const;  // default 0
    void SetChestKeyNum(int value);  // stored within 0..3
    int TotalStar() const;  // stars over all songs; default 0
    // While the result window is shown, first unlocks challenge songs and raises the player level.
    void SetTotalStar(int value);

    // Logs the shipped resource notes, then recounts the stars.
    void Init();
    // Recounts the stars of all songs; three stars unlock a song's expert level.
    void UpdateStars();
    // Writes the stored star total again, so its checks run once more.
    void CheckPopLevel();

private:
    int NonNegative(int value, std::string_view key);
    int StoredBalance(std::string_view key, int fallback) const;

    bool loggedNegative_ = false;
    mutable bool loggedNegativeRead_ = false;
};

}  // namespace data
