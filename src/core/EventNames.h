#pragma once
// src/core/EventNames.h — the names of the messages sent on the bus (MessageDispatcher.h).
//
// Each constant's text is its own name, spelt exactly as it stands ("LanguagleChangeUI"
// included: saved listeners and tools match the text). Code names a message through these
// constants, never by repeating the text. A payload travels in the record's Data or DataF.

#include <string_view>

#include "src/core/Strings.h"

namespace core {

struct EventNames {
    // Level flow.
    static constexpr std::string_view StartGame = "StartGame";
    static constexpr std::string_view GameOver = "GameOver";
    static constexpr std::string_view Revive = "Revive";
    static constexpr std::string_view RestartGame = "RestartGame";
    static constexpr std::string_view GameContinue = "GameContinue";
    // Health and fever in a level.
    static constexpr std::string_view RefreshHP = "RefreshHP";
    static constexpr std::string_view ChangeFeverState = "ChangeFeverState";
    static constexpr std::string_view FeverState_Empty = "FeverState_Empty";
    static constexpr std::string_view FeverState_Fill = "FeverState_Fill";
    static constexpr std::string_view FeverState_Full = "FeverState_Full";
    // Player strikes and colours.
    static constexpr std::string_view PlayerModifyColor = "PlayerModifyColor";
    static constexpr std::string_view PlayerMiss = "PlayerMiss";
    static constexpr std::string_view PlayerWrongColor = "PlayerWrongColor";
    // Level scenery, camera and input.
    static constexpr std::string_view CamMotion = "CamMotion";
    static constexpr std::string_view InputIsEnable = "InputIsEnable";
    static constexpr std::string_view EnterRotateTunnel = "EnterRotateTunnel";
    static constexpr std::string_view SceneUniverseActive = "SceneUniverseActive";
    static constexpr std::string_view KeloEffect = "KeloEffect";
    static constexpr std::string_view ChangeNoteType = "ChangeNoteType";
    // Pick-ups in a level.
    static constexpr std::string_view GetChestKey = "GetChestKey";
    static constexpr std::string_view GetCardNumIngame = "GetCardNumIngame";
    // Resources and the resource bar.
    static constexpr std::string_view ResourceChanged = "ResourceChanged";
    static constexpr std::string_view UpdateResource = "UpdateResource";
    static constexpr std::string_view ShowResourceSetBtn = "ShowResourceSetBtn";
    static constexpr std::string_view ShieldNumChanged = "ShieldNumChanged";
    static constexpr std::string_view ChangeAdTicketNum = "ChangeAdTicketNum";
    // Membership changed (0.1 s after the flag).
    static constexpr std::string_view VIPStateChanged = "VIPStateChanged";
    static constexpr std::string_view ChangeCurrentCardNum = "ChangeCurrentCardNum";
    static constexpr std::string_view GetMoreCard = "GetMoreCard";
    static constexpr std::string_view NotEnoughWndClose = "NotEnoughWndClose";
    static constexpr std::string_view FreeResourceClaimed = "FreeResourceClaimed";
    static constexpr std::string_view FreeShieldClaimed = "FreeShieldClaimed";
    static constexpr std::string_view NotEnoughTopFreeItemActiveFalse = "NotEnoughTopFreeItemActiveFalse";
    // Skins and characters.
    static constexpr std::string_view Skin_ChangeSkin = "Skin_ChangeSkin";
    static constexpr std::string_view Skin_UseSkinItem = "Skin_UseSkinItem";
    static constexpr std::string_view Skin_UpgradeSkinItem = "Skin_UpgradeSkinItem";
    static constexpr std::string_view Skin_UnlockSkinItem = "Skin_UnlockSkinItem";
    static constexpr std::string_view Skin_ClickUpgradeBtn = "Skin_ClickUpgradeBtn";
    static constexpr std::string_view Skin_SelectSkinItem = "Skin_SelectSkinItem";
    static constexpr std::string_view ChangeSkinByPreparePack = "ChangeSkinByPreparePack";
    static constexpr std::string_view ChangePlayerHumanModel = "ChangePlayerHumanModel";
    static constexpr std::string_view ChangePlayerId = "ChangePlayerId";
    static constexpr std::string_view SelectActor = "SelectActor";
    // A window became the active one (its sender); nothing in the game listens yet.
    static constexpr std::string_view WndActive = "WndActive";
    // Song list and song preview.
    static constexpr std::string_view StartTryMusic = "StartTryMusic";
    // Lists and cards read their songs again (the daily free song ran out, a song was unlocked).
    static constexpr std::string_view RefreshSongList = "RefreshSongList";
    static constexpr std::string_view StartTryMusicDIY = "StartTryMusicDIY";
    static constexpr std::string_view PlayFirstItemMusic = "PlayFirstItemMusic";
    static constexpr std::string_view ModifySongLikeState = "ModifySongLikeState";
    // The preparation's difficulty switch, and the refresh of its panels right after it.
    static constexpr std::string_view ChangeSongHard = "ChangeSongHard";
    static constexpr std::string_view PlayAutoScrollAnim = "PlayAutoScrollAnim";
    static constexpr std::string_view BeginScrollDrag = "BeginScrollDrag";
    static constexpr std::string_view OpenAdiUnlockWnd = "OpenAdiUnlockWnd";
    static constexpr std::string_view CloseAdiUnlockWnd = "CloseAdiUnlockWnd";
    // Time-limited free songs.
    static constexpr std::string_view LimitTimeFreeStart = "LimitTimeFreeStart";
    static constexpr std::string_view ShowLimitTimeFreeState = "ShowLimitTimeFreeState";
    static constexpr std::string_view HideLimitTimeFreeState = "HideLimitTimeFreeState";
    // Preparation window.
    static constexpr std::string_view PrepareWndAnyObjClick = "PrepareWndAnyObjClick";
    static constexpr std::string_view ClickPrepareWndGoodsBtn = "ClickPrepareWndGoodsBtn";
    static constexpr std::string_view ClosePrepareWndGoodsBtn = "ClosePrepareWndGoodsBtn";
    // Achievements, prizes and cards.
    static constexpr std::string_view ReachAchievement = "ReachAchievement";
    static constexpr std::string_view GetBigPrizeItemBefore = "GetBigPrizeItemBefore";
    static constexpr std::string_view GetBigPrizeItem = "GetBigPrizeItem";
    static constexpr std::string_view CloseCardUnlockedWnd = "CloseCardUnlockedWnd";
    // Challenges and leaderboards.
    static constexpr std::string_view FirstOpenChallengeWnd = "FirstOpenChallengeWnd";
    static constexpr std::string_view ChallengeScrollViewShow = "ChallengeScrollViewShow";
    static constexpr std::string_view ChallengeSetSlider = "ChallengeSetSlider";
    static constexpr std::string_view FinishLoadLeaderboardInfo = "FinishLoadLeaderboardInfo";
    // Tutorial.
    static constexpr std::string_view TutorialWndShow = "TutorialWndShow";
    // The guide pop-up is up (sent one frame after it is made): the seasonal button hides.
    static constexpr std::string_view GuidePopShown = "GuidePopShown";
    // Seasonal events.
    static constexpr std::string_view HalloweenActive = "HalloweenActive";
    static constexpr std::string_view HalloweenDisActive = "HalloweenDisActive";
    static constexpr std::string_view HalloweenGet = "HalloweenGet";
    static constexpr std::string_view HalloweenTimeOut = "HalloweenTimeOut";
    static constexpr std::string_view XmasActive = "XmasActive";
    static constexpr std::string_view XmasDisActive = "XmasDisActive";
    static constexpr std::string_view XmasGet = "XmasGet";
    static constexpr std::string_view XmasTimeOut = "XmasTimeOut";
    // Language.
    static constexpr std::string_view LanguagleChangeUI = "LanguagleChangeUI";
    // Adverts and services.
    static constexpr std::string_view ShowInterstitialVideoSuccess = "ShowInterstitialVideoSuccess";
    // Sent when the install-attribution service has delivered its data.
    static constexpr std::string_view AttributionDataLoaded = str::kMsgAttributionDataLoaded;
};

}  // namespace core
