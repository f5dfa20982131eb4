/*
 * Runs typed developer commands and a few buttons against the live game state. BindControls
 * connects the command box, the sensitivity box and the buttons. RunCommand walks the static table
 * from Commands in order: Matches tests the text, ReadValue parses what remains once the word is
 * removed, the entry's function acts on it, and its After value decides what becomes of the window
 * and the scan. Entries work through shared singletons and GameState, so their effects outlast the
 * console. Both opening it and running a command require developer mode.
 */
#include "src/screens/settings/DeveloperConsoleWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/core/Developer.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/GameTuning.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SceneTable.h"
#include "src/data/ShopItemData.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SongManager.h"
#include "src/data/SwordTable.h"
#include "src/diy/SearchWnd.h"
#include "src/screens/progress/MessageBoxWnd.h"
#include "src/screens/settings/SettingsStrings.h"
#include "src/screens/shop/SongDataTableWnd.h"
#include "src/services/AdRevenueReporter.h"
#include "src/services/AdsManager.h"
#include "src/services/NativeAdManager.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WidgetStrings.h"
#include "src/ui/internal/FindChild.h"

namespace screens {

namespace {

// How a word is compared with the typed text. The Lower kinds compare it with a lower-cased copy
// of the text but leave the word as it is, so words using them have to be stored in lower case.
enum class Test { Equal, Contains, LowerEqual, LowerContains };
// What ReadValue must get from the text besides the word. None ignores anything left over, Rest
// takes it as a trimmed string, and the other three demand a finite number.
enum class Value { None, Whole, Decimal, Double, Rest };
// What follows a match. CloseFirst closes the window before the value is read, so it closes even
// when the number is bad; Hide, Close and CloseAndEnd act only after the command has run.
// CloseAndEnd and Quit also stop the scan, whereas the others let later entries match the same
// text.
enum class After { None, Hide, Close, CloseFirst, CloseAndEnd, Quit };

// Only the field belonging to the entry's Value is filled. The others keep their defaults, so a
// command has to read the field that fits its declared kind.
struct Arg {
    int whole = 0;
    float decimal = 0.0f;
    double number = 0.0;
    std::string rest;
};

// One row of the table. The word is a view, so its characters must live as long as the static
// table does.
struct Command {
    std::string_view word;
    Test test;
    Value value;
    After after;
    std::function<void(const Arg&)> run;
};

// Null when GameState holds no account, so the callers check the result before using it.
data::PlayerResources* Account() { return data::GameState::mAccount.get(); }
core::GameTuning& Tuning() { return *core::GameTuning::Instance(); }

// Unlocks every record of a skin table.
template <typename Table>
void UnlockAll() {
    // Works for any table whose Instance lists records with SetIsUnlock, which is what lets the
    // sword, cloth and skate commands share it.
    for (const auto& record : Table::Instance().TableData()) record->SetIsUnlock(true);
}

// Every shop item (or only the unlocked ones) gets the cards to unlock it and reach its level Lv.
void FillCards(bool unlockedOnly) {
    for (const auto& record : data::ShopItemManager::Instance().GetAllShopItems()) {
        // Records of another type, and null ones, come out of the cast as null and are skipped.
        auto item = std::dynamic_pointer_cast<data::ShopItemData>(record);
        if (!item || (unlockedOnly && !item->IsUnlock())) continue;
        // Sets the total instead of adding to it. With 10 cards to unlock, 5 for each upgrade and
        // Lv 3, the item gets 10 + 5 * 2 = 20; at Lv 1 it gets just the 10.
        item->SetCurrentCardNum(item->UnlockNeedCardNum + item->UpgradeNeedCardNum * (item->Lv - 1));
    }
}

// Builds the record the impression commands hand to the reporter. Fields not set here keep their
// defaults.
services::AdRevenueInfo ConsoleImpression(double revenue) {
    services::AdRevenueInfo info;
    info.Revenue = revenue;
    info.AdFormat = std::string(str::kImpressionFormat);
    info.NetworkName = std::string(str::kImpressionNetwork);
    return info;
}

// The level goes to two places: the running log, and GameState as an integer. Changing one alone
// would let them disagree.
void SetDebugLevel(core::EDebugLevel level) {
    core::GameLog::SetDebugLevel(level);
    data::GameState::SetDebugLevel(static_cast<int>(level));
}

void RefreshBar() { app::GameHelper::UpdateResourceBar(14); }

// The commands in the order they are tested.
const std::vector<Command>& Commands() {
    using data::GameState;
    // Built once, on the first call. Order matters because a scan can run several entries: a text
    // that contains two words runs both, the earlier row first, unless a row ends the scan.
    static const std::vector<Command> table = {
        {str::kCmdAutoPlayOn, Test::Equal, Value::None, After::Hide, [](const Arg&) { Tuning().SetisCheatInGame(true); }},
        {str::kCmdFirstColor, Test::Contains, Value::Whole, After::Hide, [](const Arg& a) { GameState::SetGameFirstColor(a.whole); }},
        {str::kCmdVibrateDelay, Test::Contains, Value::Decimal, After::Hide, [](const Arg& a) { GameState::SetDelayVibrate(a.decimal); }},
        {str::kCmdAutoPlayOff, Test::Equal, Value::None, After::Hide, [](const Arg&) { Tuning().SetisCheatInGame(false); }},
        {str::kCmdSliceSpeed, Test::Contains, Value::Decimal, After::Hide, [](const Arg& a) { GameState::SetCutSliceSpeed(a.decimal); }},
        {str::kCmdAddDiamonds, Test::Contains, Value::Whole, After::Hide,
         [](const Arg& a) {
             // The number is added to the balance, so with 100 gems a value of 50 gives 150 and
             // -30 gives 70.
             if (auto* account = Account()) account->SetGem(account->Gem() + a.whole);
             RefreshBar();
         }},
        {str::kCmdAddFlashes, Test::Contains, Value::Whole, After::Hide,
         [](const Arg& a) {
             // The flash counter stores 0 whatever it is given.
             if (auto* account = Account()) account->SetFlash(account->Flash() + a.whole);
             RefreshBar();
         }},
        {str::kCmdDebugLog, Test::Contains, Value::None, After::Hide, [](const Arg&) { SetDebugLevel(core::EDebugLevel::Debug); }},
        {str::kCmdNativeDebug, Test::Contains, Value::None, After::Hide,
         [](const Arg&) { services::NativeAdManager::Instance().SetDebug(1); }},
        {str::kCmdInfoLog, Test::Contains, Value::None, After::Hide, [](const Arg&) { SetDebugLevel(core::EDebugLevel::Info); }},
        {str::kCmdFeverAir, Test::Contains, Value::Whole, After::Hide, [](const Arg& a) { GameState::FeverAirEffectSwitch = a.whole == 1; }},
        {str::kCmdFeverStream, Test::Contains, Value::Whole, After::Hide,
         [](const Arg& a) { GameState::FeverQiLiuEffectSwitch = a.whole == 1; }},
        {str::kCmdFeverStream2, Test::Contains, Value::Whole, After::Hide,
         [](const Arg& a) { GameState::FeverQiLiu2EffectSwitch = a.whole == 1; }},
        {str::kCmdFeverLightning, Test::Contains, Value::Whole, After::Hide,
         [](const Arg& a) { GameState::FeverSDEffectSwitch = a.whole == 1; }},
        {str::kCmdUnlockAllSongs, Test::Equal, Value::None, After::Hide,
         [](const Arg&) {
             for (const auto& song : data::SongManager::Instance().TableData()) {
                 // Only songs at 0 are written, so a song already unlocked keeps the value it has.
                 if (song->IsUnLock() == 0) song->SetIsUnLock(1);
             }
         }},
        {str::kCmdUnlockSong, Test::Contains, Value::Whole, After::Close,
         [](const Arg& a) {
             // The number is a song id. A hit unlocks the song and sets 3 stars; an unknown id
             // only shows the toast. The console closes in both cases.
             if (auto song = data::SongManager::Instance().GetItem(a.whole)) {
                 song->SetIsUnLock(1);
                 song->SetStarNum(3);
             } else {
                 ui::ToastWnd::Show(std::string(str::kConsoleNoSong), false);
             }
         }},
        {str::kCmdShowFps, Test::Equal, Value::None, After::Hide,
         [](const Arg&) {
             // The setting is changed even without a UI root; showing the counter right away needs
             // one.
             Tuning().SetshowFps(true);
             if (ui::UIRoot* root = ui::UIRoot::Existing()) root->Fps().Show();
         }},
        {str::kCmdFpsMin, Test::Contains, Value::Whole, After::None, [](const Arg& a) { Tuning().SetFPSMin(a.whole); }},
        {str::kCmdErrorLog, Test::Contains, Value::None, After::Hide, [](const Arg&) { core::GameLog::Error(str::kCmdErrorLog); }},
        {str::kCmdWipe, Test::Contains, Value::None, After::Quit,
         [](const Arg&) {
             // The saved values go before the quit request. The entry's After::Quit then ends the
             // scan, so no later entry runs on the emptied store.
             engine::Prefs::DeleteAll();
             engine::Platform::App().Quit();
         }},
        {str::kCmdActor, Test::LowerContains, Value::Whole, After::CloseFirst,
         [](const Arg& a) {
             // The non-negative remainder: a negative number picks one of the three actors too.
             GameState::SetSelectedPlayerId(3001 + ((a.whole % 3) + 3) % 3);
         }},
        {str::kCmdAudioDelay, Test::LowerContains, Value::Decimal, After::CloseFirst,
         [](const Arg& a) { GameState::SetMusicDelayTime(static_cast<int>(a.decimal * 1000.0f)); }},
        {str::kCmdTutorial, Test::Contains, Value::None, After::Close, [](const Arg&) { GameState::SetNeedTutorial(1); }},
        {str::kCmdSetChannel, Test::Contains, Value::Rest, After::Close, [](const Arg& a) { GameState::SetChannel(a.rest); }},
        {str::kCmdClearChannel, Test::Equal, Value::None, After::Close, [](const Arg&) { GameState::SetChannel(""); }},
        {str::kCmdUnlockAllScenes, Test::Equal, Value::None, After::None,
         [](const Arg&) {
             for (const auto& scene : data::SceneTable::Instance().TableData()) scene->SetIsUnlock(true);
         }},
        {str::kCmdBloomOn, Test::Equal, Value::None, After::Hide, [](const Arg&) { Tuning().Setbloom(true); }},
        {str::kCmdBloomOff, Test::Equal, Value::None, After::Hide, [](const Arg&) { Tuning().Setbloom(false); }},
        {str::kCmdBloomPasses, Test::Contains, Value::Whole, After::Close,
         [](const Arg& a) { Tuning().SetbloomNumOfPass(std::min(std::abs(a.whole), 5)); }},
        {str::kCmdRingParticles, Test::Contains, Value::Whole, After::Close,
         [](const Arg& a) { Tuning().SetColorRingParticleEmissionRateOverTime(a.whole); }},
        {str::kCmdMediationDebugger, Test::Contains, Value::None, After::None,
         [](const Arg&) { services::AdsManager::Instance().ShowDebugView(); }},
        {str::kCmdShowBanner, Test::Contains, Value::None, After::None, [](const Arg&) { services::AdsManager::Instance().ShowBanner(); }},
        {str::kCmdRingArrowOn, Test::LowerEqual, Value::None, After::Close, [](const Arg&) { GameState::SetUseRingArrow(true); }},
        {str::kCmdRingArrowOff, Test::LowerEqual, Value::None, After::Close, [](const Arg&) { GameState::SetUseRingArrow(false); }},
        {str::kCmdShowInterstitial, Test::Contains, Value::None, After::None,
         [](const Arg&) {
             services::AdsManager::Instance().ShowInterstitialVideo(services::AdPlacement::ShowInts, [] {}, true, "", nullptr);
         }},
        {str::kCmdErrorTest, Test::Contains, Value::None, After::None, [](const Arg&) { core::GameLog::Error(str::kConsoleErrorTest); }},
        {str::kCmdChestKeys, Test::Contains, Value::Whole, After::None,
         [](const Arg& a) {
             core::GameLog::Error(str::kConsoleErrorTest);
             if (auto* account = Account()) account->SetChestKeyNum(a.whole);
         }},
        {str::kCmdUsCompareOff, Test::Contains, Value::None, After::Close, [](const Arg&) { GameState::USDynamicSwitch = false; }},
        {str::kCmdHdr, Test::Contains, Value::Decimal, After::Close, [](const Arg& a) { GameState::SetScene09HDRValue(a.decimal); }},
        {str::kCmdRevenueTest, Test::Contains, Value::Double, After::None,
         [](const Arg& a) {
             // The same number goes unchanged to all five calls; the console applies no threshold
             // of its own.
             services::AdRevenueReporter& r = *services::AdRevenueReporter::Instance();
             r.ImpressionSuccessRevenue0001Event(a.number);
             r.ImpressionSuccessRevenue001Event(a.number);
             r.ImpressionSuccessRevenue005Event(a.number);
             r.ImpressionSuccessRevenue01Event(a.number);
             r.ImpressSuccessAdRevenue(a.number);
         }},
        {str::kCmdImpressionTest, Test::Contains, Value::Double, After::None,
         [](const Arg& a) {
             services::AdRevenueReporter::Instance()->ImpressionSuccessEvent(a.number, "", ConsoleImpression(a.number));
         }},
        {str::kCmdImpression510, Test::Contains, Value::Double, After::None,
         [](const Arg& a) {
             services::AdRevenueReporter& r = *services::AdRevenueReporter::Instance();
             // Each call gets a record of its own, built from the same number.
             r.ImpressionSuccessEvent_5(a.number, "", ConsoleImpression(a.number));
             r.ImpressionSuccessEvent_10(a.number, "", ConsoleImpression(a.number));
         }},
        {str::kCmdRevenueAdd, Test::Contains, Value::Double, After::Close,
         [](const Arg& a) {
             // Assigned, not summed: entering 0.5 and then 0.2 leaves 0.2.
             services::AdRevenueReporter::Instance()->AdRevenueAddNum = a.number;
             core::GameLog::Info(str::kLogRevenueAdd, a.number);
         }},
        {str::kCmdUnlockSwords, Test::Equal, Value::None, After::None, [](const Arg&) { UnlockAll<data::SwordTable>(); }},
        {str::kCmdCountryByDevice, Test::Equal, Value::None, After::None, [](const Arg&) { GameState::SetCloseIpSim(true); }},
        {str::kCmdUnlockCloths, Test::Equal, Value::None, After::None, [](const Arg&) { UnlockAll<data::ClothTable>(); }},
        {str::kCmdUnlockSkates, Test::Equal, Value::None, After::None, [](const Arg&) { UnlockAll<data::SkateTable>(); }},
        {str::kCmdUnlockSkins, Test::Equal, Value::None, After::None,
         [](const Arg&) {
             // The same three tables the single skin commands unlock. A new skin table would need
             // a line here as well.
             UnlockAll<data::SkateTable>();
             UnlockAll<data::ClothTable>();
             UnlockAll<data::SwordTable>();
         }},
        {str::kCmdReloadTableOff, Test::Contains, Value::None, After::Close,
         [](const Arg&) { GameState::SetUseReloadSongDataTable(false); }},
        {str::kCmdSearch, Test::Equal, Value::None, After::Close, [](const Arg&) { app::GameHelper::OpenWnd<diy::SearchWnd>(); }},
        {str::kCmdInterReward, Test::Equal, Value::None, After::None, [](const Arg&) { app::GameHelper::ShowInterRewardAd(); }},
        {str::kCmdMessageBox, Test::Equal, Value::None, After::None, [](const Arg&) { app::GameHelper::OpenWnd<MessageBoxWnd>(); }},
        {str::kCmdGreenOn, Test::LowerEqual, Value::None, After::Close, [](const Arg&) { GameState::SetUseGreenScene(true); }},
        {str::kCmdGreenOff, Test::LowerEqual, Value::None, After::Close, [](const Arg&) { GameState::SetUseGreenScene(false); }},
        {str::kCmdFillCards, Test::LowerEqual, Value::None, After::Close, [](const Arg&) { FillCards(false); }},
        {str::kCmdFillUnlockedCards, Test::LowerEqual, Value::None, After::CloseAndEnd, [](const Arg&) { FillCards(true); }},
    };
    return table;
}

// Equal needs the whole text to be the word, so a stray space makes it fail. The Contains kinds
// accept the word anywhere, which leaves room for a value before or after it.
bool Matches(const Command& c, const std::string& text, const std::string& lower) {
    switch (c.test) {
        case Test::Equal: return text == c.word;
        case Test::Contains: return text.find(c.word) != std::string::npos;
        case Test::LowerEqual: return lower == c.word;
        case Test::LowerContains: return lower.find(c.word) != std::string::npos;
    }
    // Reached only by a value outside the enum, since each named test returns above.
    return false;
}

std::string WithoutWord(std::string text, std::string_view word) {
    // The search goes on from the place of the cut, so pieces joined by a cut are not looked at
    // again: removing "ab" from "aabb" leaves "ab". The word must not be empty, since an empty one
    // is found each time without shortening the text.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
    return text;
}

// Reads the value of `c` from the text; false when it is not a number.
bool ReadValue(const Command& c, const std::string& text, Arg& arg) {
    // With the word "x=" a text of "x=12" leaves "12" to be parsed. Each occurrence of the word is
    // removed, not just the first.
    const std::string rest = WithoutWord(text, c.word);
    switch (c.value) {
        case Value::None: return true;
        case Value::Rest: arg.rest = std::string(engine::Trim(rest)); return true;
        case Value::Whole: return engine::TryParseInt(rest, arg.whole);
        // The finite check stops an infinity or NaN that parses as a float from reaching a
        // setting.
        case Value::Decimal: return engine::TryParseFloat(rest, arg.decimal) && std::isfinite(arg.decimal);
        case Value::Double: return engine::TryParseDouble(rest, arg.number) && std::isfinite(arg.number);
    }
    return false;
}

}  // namespace

void DeveloperConsoleWnd::OnCreate() {
    // Refusal leaves the window without options or connected controls. It is hidden at once and
    // closed a frame later by CloseRefused, so that Close does not run while the window is still
    // being created.
    if (!core::DeveloperMode()) {
        core::GameLog::Warn(str::kLogConsoleRefused);
        WndObject()->SetActive(false);
        if (ui::UIRoot* root = ui::UIRoot::Existing()) root->StartTask(CloseRefused());
        return;
    }
    WinStyle() = WinStyle() + ui::WindowOptions::KeepOriginal + ui::WindowOptions::IgnoreBlur;
    BindControls();
}

engine::Task DeveloperConsoleWnd::CloseRefused() {
    co_await engine::NextFrame();
    // Looked up afresh after the wait, because the console may have been closed or replaced during
    // that frame.
    DeveloperConsoleWnd* console = InstanceNoWndObj();
    if (console != nullptr && console->WndObject() != nullptr) console->Close();
}

void DeveloperConsoleWnd::BindControls() {
    // Connects a button by control name. A missing control or one without a Button is passed over,
    // so the remaining buttons still work. The console is given as the listener's owner.
    auto button = [this](std::string_view name, std::function<void()> action) {
        engine::GameObject* control = Control(std::string(name));
        if (control == nullptr) return;
        if (auto* b = control->GetComponent<engine::ui::Button>()) b->onClick.AddListener(std::move(action), this);
    };
    if (engine::GameObject* box = Control(std::string(str::kConsoleCommandBox))) commandBox = box->GetComponent<engine::ui::InputField>();
    button(str::kConsoleRun, [this] { RunCommand(); });
    button(str::kConsoleHide, [this] { HideConsole(); });
    button(str::kConsoleLanguageWidget, [this] { ToggleLanguageWidget(); });
    button(str::kConsoleSongTable, [this] { OpenSongTableWnd(); });
    button(str::kConsoleStars, [this] { AddStars(); });
    if (engine::GameObject* box = Control(std::string(str::kConsoleSensitivity))) {
        sensitivityBox = box->GetComponent<engine::ui::InputField>();
    }
    if (engine::ui::InputField* box = sensitivityBox.Get()) {
        // Shows the current rate without raising a change event; otherwise merely opening the
        // console could send the value back through OnSensitivityText.
        box->SetTextWithoutNotify(engine::FormatRoundTrip(core::GameConst::RoateRate()));
        box->onValueChanged.AddListener([](std::string text) { OnSensitivityText(text); }, this);
    }
}

void DeveloperConsoleWnd::OnSensitivityText(const std::string& text) {
    float value = 0.0f;
    // This runs on each change of the text, so half-typed input such as a lone "-" is normal. It
    // leaves the rate as it was.
    if (!engine::TryParseFloat(text, value) || !std::isfinite(value)) return;
    // A value under the floor is raised to it and logged. The box is not rewritten, so it may show
    // a smaller number than the rate in force.
    if (value < core::GameConst::kMinRoateRate) {
        core::GameLog::Warn(str::kLogRotateRateFloor, value, core::GameConst::kMinRoateRate);
        value = core::GameConst::kMinRoateRate;
    }
    core::GameConst::SetRoateRate(value);
}

void DeveloperConsoleWnd::RunCommand() {
    // Developer mode is checked at each run and not only when the console opens.
    if (!core::DeveloperMode() || !commandBox) return;
    // Copied before the loop, because a command may close the window that holds the box while the
    // scan still needs the text.
    const std::string text = commandBox->GetText();
    const std::string lower = engine::ToLowerAscii(text);
    for (const Command& c : Commands()) {
        if (!Matches(c, text, lower)) continue;
        if (c.after == After::CloseFirst && WndObject() != nullptr) Close();
        Arg arg;
        // A bad value ends the whole scan, not just this entry: later entries that match the text
        // do not run either.
        if (!ReadValue(c, text, arg)) return;
        c.run(arg);
        // After Hide, Close or None the loop goes on to the next entry. The window checks are
        // needed because an earlier match may already have closed the console.
        switch (c.after) {
            case After::Hide: HideConsole(); break;
            case After::Close:
            case After::CloseAndEnd:
                if (WndObject() != nullptr) Close();
                break;
            case After::None:
            case After::CloseFirst:
            case After::Quit: break;
        }
        if (c.after == After::CloseAndEnd || c.after == After::Quit) return;
    }
}

void DeveloperConsoleWnd::HideConsole() {
    // The same text may have closed the console through an earlier entry, so there may be nothing
    // left to hide.
    if (WndObject() != nullptr) Hide();
}

void DeveloperConsoleWnd::ToggleLanguageWidget() {
    ui::UIRoot* root = ui::UIRoot::Existing();
    if (root == nullptr) return;
    const std::string_view path = ui::str::kPrefabQvm;
    // The object's name is the last part of the prefab path: "A/B/C" gives "C". A path without a
    // slash is used whole, because npos + 1 wraps to 0.
    const std::string name(path.substr(path.rfind('/') + 1));
    if (engine::GameObject* widget = ui::internal::FindChild(root->GetTransform(), name, true)) {
        // Flips the widget's own active flag. The search above has to find inactive objects too,
        // or a hidden widget could not be brought back.
        widget->SetActive(!widget->ActiveSelf());
    }
}

void DeveloperConsoleWnd::OpenSongTableWnd() {
    app::GameHelper::OpenWnd<SongDataTableWnd>();
    // The song table is opened first, and the console then makes way for it.
    if (WndObject() != nullptr) Close();
}

void DeveloperConsoleWnd::AddStars() {
    // Each press adds 3 to the total; without an account nothing happens.
    if (auto* account = Account()) account->SetTotalStar(account->TotalStar() + 3);
}

}  // namespace screens
