/*
 * Shows how far the owned cards take a skin towards its unlock or next upgrade, and counts the
 * skins that are ready to upgrade. The slider and the cell are handed a record and copy its state
 * into their widgets; the red point gets no record and scans the four tables itself. Work that
 * spans frames runs as tasks: the slider moves its own shown count towards the saved one and may
 * unlock the skin on the way, while the red point adds up one table after another.
 */
#include "src/screens/shop/ShopCards.h"

#include <array>
#include <string>
#include <utility>

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SpriteManager.h"
#include "src/data/SwordTable.h"
#include "src/screens/shop/CardDetailWnd.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ShopCardSlider, engine::Component)
ENGINE_DEFINE_COMPONENT(ShopShowItem, engine::Component)
ENGINE_DEFINE_COMPONENT(ShopRedPoint, engine::Component)

namespace {

// The grade marks: S, A and B each show alone; any other grade changes nothing.
void ShowGrade(const std::string& grade, engine::GameObject* s, engine::GameObject* a, engine::GameObject* b) {
    if (grade != str::kGradeS && grade != str::kGradeA && grade != str::kGradeB) return;
    SetShown(s, grade == str::kGradeS);
    SetShown(a, grade == str::kGradeA);
    SetShown(b, grade == str::kGradeB);
}

}  // namespace

// ---- Card slider ------------------------------------------------------------------------------

void ShopCardSlider::DeclareFields(engine::FieldList<ShopCardSlider>& f) {
    f.Add("m_gradeS", &ShopCardSlider::m_gradeS);
    f.Add("m_gradeB", &ShopCardSlider::m_gradeB);
    f.Add("m_gradeA", &ShopCardSlider::m_gradeA);
    f.Add("m_slider", &ShopCardSlider::m_slider);
    f.Add("m_fillGreen", &ShopCardSlider::m_fillGreen);
    f.Add("m_fillYellow", &ShopCardSlider::m_fillYellow);
    f.Add("m_sliderTxt", &ShopCardSlider::m_sliderTxt);
    f.Add("m_effectGo", &ShopCardSlider::m_effectGo);
}

void ShopCardSlider::Start() {
    // ChangeCardNum can activate this object and begin a count before Start has run; hiding the
    // effect then would switch it off during that count.
    if (!changing_) SetShown(m_effectGo.Get(), false);
}

// Callers must allow for a result below 1: RefreshValue then shows an empty bar and CountUpRoutine
// does not count. With an unlock number of 10 and an upgrade number of 4, a skin gives 10 while
// locked and 4 afterwards.
int ShopCardSlider::MaxOf(const data::ShopItemData& record) {
    return record.IsUnlock() ? record.UpgradeNeedCardNum : record.UnlockNeedCardNum;
}

// Null unbinds the record and leaves the widgets as they were; a running count then ends at its
// next check.
void ShopCardSlider::SetShopItemData(std::shared_ptr<data::ShopItemData> record) {
    record_ = std::move(record);
    if (!record_) return;
    // The value goes first because RefreshFill reads it back from the slider to choose the fill.
    RefreshValue();
    RefreshFill();
    ShowGradeMarks();
    shown_ = static_cast<float>(record_->CurrentCardNum());
}

// Drops the remaining distance of a count: a running one takes a last step from the saved number
// and ends.
void ShopCardSlider::SetToCurrentShopItemDataCardNum() {
    if (record_) shown_ = static_cast<float>(record_->CurrentCardNum());
}

void ShopCardSlider::ShowCountText(float count, int maximum) {
    engine::ui::Text* text = m_sliderTxt.Get();
    if (text == nullptr || !record_) return;
    // The count moves 0.05 a frame: the text changes only with its whole number.
    const bool top = record_->CurrentLv() >= record_->Lv;
    // The cast cuts the fraction off, so 4.05 to 4.95 all read 4. At top level the numbers are not
    // compared, because the text shown there is not built from them. A different text widget is
    // written in any case.
    const int whole = static_cast<int>(count);
    if (text == shownText_.Get() && top == shownTop_ && (top || (whole == shownWhole_ && maximum == shownMax_))) return;
    shownText_ = text;
    shownTop_ = top;
    shownWhole_ = whole;
    shownMax_ = maximum;
    if (!top) {
        // Whole numbers of a few digits: the text stays in the string's own buffer.
        std::string line = std::to_string(whole);
        line += str::kCardCountSeparator;
        line += std::to_string(maximum);
        text->SetText(line);
    } else {
        text->SetText(std::string(str::kCardTopLevel));
    }
}

void ShopCardSlider::SetValue(float value) {
    if (engine::ui::Slider* slider = m_slider.Get()) slider->SetValueWithoutNotify(value);
}

void ShopCardSlider::RefreshValue() {
    if (!record_) return;
    const int m = MaxOf(*record_);
    SetValue(m >= 1 ? static_cast<float>(record_->CurrentCardNum()) / static_cast<float>(m) : 0.0f);
    ShowCountText(static_cast<float>(record_->CurrentCardNum()), m);
}

void ShopCardSlider::RefreshFill() {
    engine::ui::Slider* slider = m_slider.Get();
    // Green means the bar has reached its end or the skin is at its top level. The level is tested
    // on its own because a skin at the top can hold fewer cards than its upgrade number.
    const bool full = (slider != nullptr && slider->Value() >= slider->MaxValue()) ||
                      (record_ && record_->CurrentLv() == record_->Lv);
    SetShown(m_fillGreen.Get(), full);
    SetShown(m_fillYellow.Get(), !full);
}

void ShopCardSlider::ShowGradeMarks() {
    if (record_) ShowGrade(record_->Grade, m_gradeS.Get(), m_gradeA.Get(), m_gradeB.Get());
}

void ShopCardSlider::ChangeCardNum(std::shared_ptr<data::ShopItemData> record, std::function<void()> onNewUnlock,
                                   std::function<void()> onDone) {
    if (!record) return;
    // A count for a record the bar does not show binds it first, so the count reads its cards.
    if (record_ != record) SetShopItemData(record);
    // The bar is hidden between counts; a count shows it, so that it can run and be seen.
    SetShown(&GetGameObject(), true);
    // Under a hidden parent the object stays inactive; no count starts and neither callback runs.
    if (!GetGameObject().ActiveInHierarchy()) return;
    StartTask(CountUpRoutine(std::move(record), std::move(onNewUnlock), std::move(onDone)));
}

// Raises shown_ by 0.05 a frame until it passes the saved count, so going from 3 to 5 cards takes
// about 40 frames. A record just bound starts at its saved count, yet the `<=` test still gives it
// one step: 5 becomes 5.05, enough to try an unlock that needs 5.
engine::Task ShopCardSlider::CountUpRoutine(std::shared_ptr<data::ShopItemData> r, std::function<void()> onNewUnlock,
                                            std::function<void()> onDone) {
    int m = MaxOf(*r);
    if (m < 1) co_return;
    SetShown(m_effectGo.Get(), true);
    changing_ = true;
    bool unlockedNow = false;
    while (record_ && shown_ <= static_cast<float>(record_->CurrentCardNum())) {
        shown_ += 0.05f;
        if (!r->IsUnlock() && shown_ >= static_cast<float>(r->UnlockNeedCardNum)) {
            // The maximum and the card count are read again after an unlock, so the bar turns from
            // the unlock number to the upgrade number. A refused unlock leaves both alone; the
            // count stops in either case.
            if (data::ShopItemManager::Instance().UnlockWithCards(r)) {
                m = r->UpgradeNeedCardNum;
                shown_ = static_cast<float>(r->CurrentCardNum());
                unlockedNow = true;
                ShowCountText(shown_, m);
                SetValue(m >= 1 ? shown_ / static_cast<float>(m) : 0.0f);
                RefreshFill();
            }
            break;
        }
        ShowCountText(shown_, m);
        SetValue(shown_ / static_cast<float>(m));
        RefreshFill();
        co_await engine::NextFrame();
    }
    if (record_) shown_ = static_cast<float>(record_->CurrentCardNum());
    ShowCountText(shown_, m);
    SetValue(m >= 1 ? shown_ / static_cast<float>(m) : 0.0f);
    if (unlockedNow && onNewUnlock) onNewUnlock();
    SetShown(m_effectGo.Get(), false);
    RefreshValue();
    // Cleared before onDone, because ShopBtnItem hides the bar from that callback and does so only
    // when no count is running. onNewUnlock above still runs with the flag set.
    changing_ = false;
    if (onDone) onDone();
}

// ---- Show item --------------------------------------------------------------------------------

void ShopShowItem::DeclareFields(engine::FieldList<ShopShowItem>& f) {
    f.Add("m_wndType", &ShopShowItem::m_wndType);
    f.Add("m_icomImage", &ShopShowItem::m_icomImage);
    f.Add("m_gradeABgGo", &ShopShowItem::m_gradeABgGo);
    f.Add("m_gradeBBgGo", &ShopShowItem::m_gradeBBgGo);
    f.Add("m_gradeSBgGo", &ShopShowItem::m_gradeSBgGo);
    f.Add("m_lvTxt", &ShopShowItem::m_lvTxt);
    f.Add("m_upgradeIconGo", &ShopShowItem::m_upgradeIconGo);
    f.Add("m_btn", &ShopShowItem::m_btn);
}

void ShopShowItem::Start() {
    if (engine::ui::Button* button = m_btn.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OpenCardDetail(); }, this);
    }
    upgraded_ = core::MessageHandler([this](core::Message&) {
        if (!tableItem_) return;
        if (engine::ui::Text* t = m_lvTxt.Get()) t->SetText(std::string(str::kLevelText));
        SetShown(m_upgradeIconGo.Get(), false);
    });
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    listening_ = true;
}

void ShopShowItem::OnDestroy() {
    if (engine::ui::Button* button = m_btn.Get()) button->onClick.RemoveListeners(this);
    if (listening_) core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    listening_ = false;
}

void ShopShowItem::SetData(std::shared_ptr<data::TableRecord> item) {
    tableItem_ = std::move(item);
    // The cast gives null for a record that is not a shop item. TableItem() still returns that
    // record, but the icon, grade and level stay as they were.
    record_ = std::dynamic_pointer_cast<data::ShopItemData>(tableItem_);
    std::string_view folder;
    if (dynamic_cast<const data::ClothData*>(tableItem_.get()) != nullptr) folder = core::GameConst::ClothIconPath;
    else if (dynamic_cast<const data::SkateData*>(tableItem_.get()) != nullptr) folder = core::GameConst::SkateIconPath;
    else if (dynamic_cast<const data::SwordData*>(tableItem_.get()) != nullptr) folder = core::GameConst::SwordIconPath;
    else if (dynamic_cast<const data::ActorData*>(tableItem_.get()) != nullptr) folder = core::GameConst::ActorIconPath;
    if (!record_) return;
    if (engine::ui::Image* icon = m_icomImage.Get()) {
        if (data::SpriteManager* sprites = data::SpriteManager::Instance()) icon->SetSprite(sprites->GetSprite(folder, record_->IconImageName()));
    }
    const std::string& grade = record_->Grade;
    const bool b = grade == str::kGradeB, s = grade == str::kGradeS, c = grade == str::kGradeC;
    // The A background doubles as the fallback: a grade that is none of S, A, B or C shows it,
    // while C shows none of the three.
    SetShown(m_gradeABgGo.Get(), !b && !s && !c);
    SetShown(m_gradeBBgGo.Get(), b);
    SetShown(m_gradeSBgGo.Get(), s);
    if (engine::ui::Text* t = m_lvTxt.Get()) t->SetText(std::string(str::kLevelText));
    SetShown(m_upgradeIconGo.Get(), false);
}

void ShopShowItem::OpenCardDetail() {
    // The callback holds its own share of the record instead of this cell, so it does not depend
    // on the cell keeping its record or still existing.
    std::shared_ptr<data::ShopItemData> record = record_;
    app::GameHelper::OpenWnd<CardDetailWnd>([record] { CardDetailWnd::Instance().SetData(record); });
}

// ---- Red point --------------------------------------------------------------------------------

void ShopRedPoint::DeclareFields(engine::FieldList<ShopRedPoint>& f) {
    f.Add("m_txt", &ShopRedPoint::m_txt);
    f.Add("m_bgImg", &ShopRedPoint::m_bgImg);
}

void ShopRedPoint::Start() {
    // A count that ended before the point first ran (its object or a parent hidden) stands.
    if (counted_) {
        SetActive(count_ != 0);
    } else {
        if (engine::ui::Image* dot = m_bgImg.Get()) dot->SetEnabled(false);
        SetShown(m_txt.Get(), false);
    }
    recount_ = core::MessageHandler([this](core::Message&) { CheckCardNum(); });
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UpgradeSkinItem, recount_, true);
    core::MessageDispatcher::AddListener(core::EventNames::SelectActor, recount_, true);
    listening_ = true;
}

void ShopRedPoint::OnDestroy() {
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UpgradeSkinItem, recount_, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::SelectActor, recount_, true);
    }
    listening_ = false;
    // The task belongs to the interface root, not to this object, so it has to be stopped by hand.
    task_.Stop();
}

void ShopRedPoint::SetActive(bool active) {
    SetShown(&GetGameObject(), active);
    if (engine::ui::Image* dot = m_bgImg.Get()) dot->SetEnabled(active);
    SetShown(m_txt.Get(), active);
}

void ShopRedPoint::CheckCardNum() {
    // An earlier count is stopped first; two at once would both add to count_ and give too high a
    // total. With no root, no new count begins.
    task_.Stop();
    if (ui::UIRoot* root = ui::UIRoot::Instance()) task_ = root->StartTask(CountRoutine(engine::Ref<ShopRedPoint>(this)));
}

// A record counts when it is unlocked, below its top level and has the cards: level 2 of 5 with 4
// cards of 4 counts, level 5 of 5 does not, however many cards it has.
template <typename Records>
int ShopRedPoint::Upgradable(const Records& records) {
    int n = 0;
    for (const auto& record : records) {
        if (record && record->IsUnlock() && record->CurrentLv() < record->Lv &&
            record->CurrentCardNum() >= record->UpgradeNeedCardNum) {
            ++n;
        }
    }
    return n;
}

// Static and given a Ref, since the task can resume after the component is gone; self is tested
// again after each wait before it is used. count_ grows table by table, so Count() gives a partial
// sum until the task ends.
engine::Task ShopRedPoint::CountRoutine(engine::Ref<ShopRedPoint> self) {
    if (!self) co_return;
    if (engine::ui::Text* t = self->m_txt.Get()) t->SetText(std::string(str::kRedPointStart));
    self->count_ = 0;
    // One table a frame; the point may be destroyed between them.
    const int actor = data::GameState::SelectedPlayerId();
    int cloths = 0;
    for (const auto& cloth : data::ClothTable::Instance().TableData()) {
        // Only the clothes of the selected actor count. Each is passed as an array of one to reuse
        // the rule in Upgradable, which then returns 1 or 0.
        if (cloth->PlayerId == actor && Upgradable(std::array<const data::ClothData*, 1>{cloth.get()}) == 1) ++cloths;
    }
    if (!self) co_return;
    self->count_ += cloths;
    co_await engine::NextFrame();
    if (!self) co_return;
    self->count_ += Upgradable(data::SkateTable::Instance().TableData());
    co_await engine::NextFrame();
    if (!self) co_return;
    self->count_ += Upgradable(data::SwordTable::Instance().TableData());
    co_await engine::NextFrame();
    if (!self) co_return;
    self->count_ += Upgradable(data::ActorTable::Instance().TableData());
    co_await engine::NextFrame();
    if (!self) co_return;
    if (engine::ui::Text* t = self->m_txt.Get()) t->SetText(std::to_string(self->count_));
    // Tells a later Start that the total is valid, so that it shows the result instead of hiding
    // it.
    self->counted_ = true;
    self->SetActive(self->count_ != 0);
}

}  // namespace screens
