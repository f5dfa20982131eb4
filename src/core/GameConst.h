#pragma once
// src/core/GameConst.h — gameplay numbers, colours, asset paths, sound names and saved-setting keys.
//
// The fixed values are constants. The properties at the end read saved settings (GameSpeed,
// RoateRate), the device (Frame_Setting, the default of RoateRate), the previewed actor
// (ClothFolderName) or the song table (firstSongId); they are read on every call. Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "src/core/AppConst.h"
#include "src/core/Strings.h"

namespace core {

namespace detail {
// A colour given as bytes 0..255.
constexpr engine::Color ByteColor(int r, int g, int b, int a) {
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}
}  // namespace detail

struct GameConst {
    // ---- Numbers ----
    static constexpr float Width = 1080.0f;
    static constexpr float Height = 1920.0f;
    static constexpr float UI_Fade_Time = AppConst::UI_Fade_Time;  // seconds
    static constexpr int colorNum = 4;
    static constexpr float colorHeightOne = 128.0f;
    static constexpr float colorHeight = 512.0f;
    static constexpr float areaOffsetL = 8.0f;
    static constexpr float areaOffsetR = 8.0f;
    static constexpr float UVRatio = 0.25f;
    // Lead times (seconds before a ring's hit time) of the collide-before test, of the roll
    // strike and circle-angle test, and of ring types 11 and 12 in the in-game controller.
    static constexpr float WaitAttackAnimTime = 0.25f;
    static constexpr float WaitAttackAnimTime_HitRoll = 0.55f;
    static constexpr float WaitAttackAnimTimeType11 = 0.09f;
    static constexpr int ScoreToAddDiamondView = 2000;
    static constexpr int AddDiamondNumView = 10;
    static constexpr int AddDiamondPerAd = 200;
    static constexpr int DefaultAddDiamondInGame = 200;
    static constexpr int MaxDailyRewardNum = 7;
    // The window registry trims a longer pop-up queue to its first entries.
    static constexpr int MaxPopWndCount = 2;
    static constexpr int Vibrate_Time_Fierce = 45;
    static constexpr float Settlement_Star_Interval = 0.4f;
    static constexpr int DefalutOpenAdWaitTime = 0;
    static inline bool isSettingScene = false;
    // Empty until the ring code sets it.
    static inline std::optional<engine::Gradient> colorRingGradient;

    // ---- Colours ----
    static constexpr engine::Color YellowBtn = detail::ByteColor(253, 209, 0, 255);
    static constexpr engine::Color PurpleBtn = detail::ByteColor(253, 76, 166, 255);
    static constexpr engine::Color BlueBtn = detail::ByteColor(40, 217, 255, 255);
    static constexpr engine::Color EasyColor = detail::ByteColor(114, 253, 30, 255);
    static constexpr engine::Color HardColor = detail::ByteColor(0, 179, 255, 255);
    static constexpr engine::Color ExpertColor = detail::ByteColor(251, 0, 253, 255);
    static constexpr engine::Color ChallengeColor = detail::ByteColor(255, 205, 255, 255);

    // ---- Texts ----
    static constexpr std::string_view MergerSurface = str::kMergerSurface;
    static constexpr std::string_view ActorIconPath = str::kActorIconPath;
    static constexpr std::string_view SwordIconPath = str::kSwordIconPath;
    static constexpr std::string_view ClothIconPath = str::kClothIconPath;
    static constexpr std::string_view SkateIconPath = str::kSkateIconPath;
    static constexpr std::string_view SwordFolderName = str::kSwordFolderName;
    static constexpr std::string_view SkateFolderName = str::kSkateFolderName;
    static constexpr std::string_view needPassTextArb = str::kNeedPassTextArb;
    static constexpr std::string_view FirstOpenSystemTime = str::kFirstOpenSystemTime;
    static constexpr std::string_view Settlement_Star_Sound = str::kSoundSettlementStar;
    static constexpr std::string_view Tap_MainMenu_Sound = str::kSoundTapMainMenu;
    static constexpr std::string_view package = str::kSoundPackage;
    static constexpr std::string_view shield = str::kSoundShield;
    static constexpr std::string_view Add_Diamond_Sound = str::kSoundAddDiamond;
    static constexpr std::string_view Add_Diamond_Sound_2 = str::kSoundAddDiamond2;
    static constexpr std::string_view Levelup_Sound = str::kSoundLevelup;
    static constexpr std::string_view Open_CardReward = str::kSoundOpenCardReward;
    static constexpr std::string_view Get_EachCard = str::kSoundGetEachCard;
    static constexpr std::string_view FeverStart = str::kSoundFeverStart;
    static constexpr std::string_view Revive_Count_Sound = str::kSoundReviveCount;
    static constexpr std::string_view Change_Skin = str::kSoundChangeSkin;
    static constexpr std::string_view cheer = str::kSoundCheer;
    static constexpr std::string_view SettlementFailed = str::kSoundSettlementFailed;
    static constexpr std::string_view DailyLimitTimeFreeIsStart = str::kDailyLimitTimeFreeIsStart;
    static constexpr std::string_view DailyUsedLimitTimeFree = str::kDailyUsedLimitTimeFree;
    static constexpr std::string_view DailyEnterPrepareWndCount = str::kDailyEnterPrepareWndCount;
    static constexpr std::string_view DailyShowAdCount = str::kDailyShowAdCount;
    static constexpr std::string_view DailyADGetSongCount = str::kDailyADGetSongCount;

    // ---- Properties ----
    // Saved; 25 when nothing is saved.
    static float GameSpeed();
    static void SetGameSpeed(float value);
    // The smallest steering rate: zero stops the steering, a negative rate reverses it.
    static constexpr float kMinRoateRate = 0.1f;
    // Saved; when nothing is saved, 3 on a tablet-sized screen, else 1.5. A saved value below
    // kMinRoateRate (or not a number) reads as kMinRoateRate.
    static float RoateRate();
    static void SetRoateRate(float value);
    // The cloth model folder of the previewed actor (3020 and 3001 have their own), else empty.
    static std::string ClothFolderName();
    // The banner unit: account configuration, a setting with a desktop placeholder.
    static std::string bannerId();
    // 30 frames a second on the two weakest device levels, else 60.
    static int Frame_Setting();
    // The id of the first song of the song table.
    static int firstSongId();
};

}  // namespace core
