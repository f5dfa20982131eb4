/*
 * Drives a count-down label, reveals a hint for newer players and classifies table records. For
 * the count-down, Awake fetches the label pattern, StartTimg sets the remaining time and writes
 * the first text, and Tick then lowers that time once a second until it runs out. The task handle
 * is both the means of stopping a count and the sign that one is running.
 */
#include "src/ui/SmallElements.h"

#include <typeinfo>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "src/core/GameUtils.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SceneTable.h"
#include "src/data/SignRewardTable.h"
#include "src/data/SkateTable.h"
#include "src/data/SongData.h"
#include "src/data/SwordTable.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(CountdownText, engine::Component)
ENGINE_DEFINE_COMPONENT(NewUserGuide, engine::Component)
ENGINE_DEFINE_COMPONENT(NextBtn, engine::Component)

// ---- CountdownText ----------------------------------------------------------------------------------

void CountdownText::DeclareFields(engine::FieldList<CountdownText>& f) {
    f.Add("Text", &CountdownText::Text);
    f.Add("OnlyShowTime", &CountdownText::OnlyShowTime);
}

bool CountdownText::LabelOnlyLanguage() { return data::GameState::Language() == data::str::kRightToLeftLanguage; }

void CountdownText::Awake() {
    if (OnlyShowTime) return;
    mFormat = data::TextLookup::Name(str::kKeyCountdownLabel);
    languageToken_ = data::LanguageManager::Instance().OnLanguageChange.Add([this] { OnLanguageChanged(); }, this);
}

void CountdownText::OnDestroy() {
    // The handler captures this, so the subscription must be gone before the component is; a zero
    // token means there is none.
    if (!OnlyShowTime && languageToken_ != 0) data::LanguageManager::Instance().OnLanguageChange.Remove(languageToken_);
    languageToken_ = 0;
}

void CountdownText::OnLanguageChanged() {
    mFormat = data::TextLookup::Name(str::kKeyCountdownLabel);
    // Other languages need no write here, as the next RefreshText formats with the new pattern.
    if (LabelOnlyLanguage() && Text) Text->SetText(mFormat);
}

void CountdownText::RefreshText() {
    if (!Text) return;
    const std::string time = core::GameUtils::FormatTime(mRemainSeconds);
    if (OnlyShowTime) {
        Text->SetText(time);
        return;
    }
    mBuilder.clear();
    mBuilder = engine::Format(mFormat, time);
    Text->SetText(mBuilder);
}

void CountdownText::StartTimg(float diffSec) {
    mRemainSeconds = diffSec;
    if (!LabelOnlyLanguage()) RefreshText();
    else if (Text) Text->SetText(mFormat);
    // The old task must end before a new one starts, or both would take seconds off the same
    // counter.
    if (mTask) mTask.Stop();
    mTask = {};
    if (GetGameObject().ActiveInHierarchy()) mTask = StartTask(Tick());
}

void CountdownText::SetActive(bool bo) {
    // Showing the object again does not resume the count; that takes another StartTimg.
    if (!bo && mTask) {
        mTask.Stop();
        mTask = {};
    }
    GetGameObject().SetActive(bo);
}

engine::Task CountdownText::Tick() {
    const engine::WaitForSeconds second(1.0f);
    for (;;) {
        co_await second;
        // A start of 2.5 shows 1.5, then 0.5, and completes on the third wake at -0.5.
        mRemainSeconds -= 1.0f;
        if (!LabelOnlyLanguage() && mRemainSeconds > 0.0f) {
            RefreshText();
        } else if (mRemainSeconds <= 0.0f) {
            if (Text) Text->SetText(data::TextLookup::Name(str::kKeyCountdownDone));
            // Cleared before the action runs, so the action can call StartTimg without stopping
            // this task or having its new handle wiped afterwards.
            mTask = {};
            if (TimeCompleteAction) TimeCompleteAction();
            co_return;
        }
    }
}

// ---- NextBtn, TableItemEntry ------------------------------------------------------------------------

void NextBtn::Awake() {
    if (data::GameState::SettlementTimes() > 1) return;
    if (Circle) Circle->SetActive(true);
    if (Touch) Touch->SetActive(true);
}

TableItemEntry::TableItemEntry(std::shared_ptr<data::TableRecord> t) : tableItem(std::move(t)) {
    const data::TableRecord* r = tableItem.get();
    if (r == nullptr) return;
    // This is the record's dynamic class, so a class derived from SongData would not count as a
    // song, while the dynamic_cast test also accepts classes derived from the reward. A record
    // that matches nothing keeps the type none.
    const std::type_info& exact = typeid(*r);
    if (exact == typeid(data::SongData)) type = TableItemType::song;
    else if (exact == typeid(data::ActorData)) type = TableItemType::actor;
    else if (exact == typeid(data::SceneData)) type = TableItemType::scene;
    else if (dynamic_cast<const data::SignRewardData*>(r) != nullptr) type = TableItemType::reward;
    else if (exact == typeid(data::SkateData)) type = TableItemType::skate;
    else if (exact == typeid(data::ClothData)) type = TableItemType::cloth;
    else if (exact == typeid(data::SwordData)) type = TableItemType::sword;
}

}  // namespace ui
