/*
 * Lists the song tables named in a JSON resource and reloads the songs from the one picked.
 * OnCreate finds the controls, reads the names and builds a toggle row for each; a row that is
 * turned on passes its name to Select. Confirm acts on the last name selected and saves it only
 * after the reload has succeeded.
 */
#include "src/screens/shop/SongDataTableWnd.h"

#include <algorithm>
#include <cctype>

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "src/data/GameState.h"
#include "src/data/SongManager.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SongDataTableItem, engine::Component)

namespace {

constexpr float kRowGap = 6.0f;
constexpr std::size_t kNameRoom = 12;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which bytes above 127 can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

// ---- SongDataTableItem ----------------------------------------------------------------------------

void SongDataTableItem::DeclareFields(engine::FieldList<SongDataTableItem>& f) { f.Add("m_text", &SongDataTableItem::m_text); }

void SongDataTableItem::SetTextString(const std::string& text) {
    if (m_text) m_text->SetText(text);
}

void SongDataTableItem::Awake() {
    toggle_ = GetComponent<engine::ui::Toggle>();
    if (!toggle_) return;
    // Only turning on is reported; turning a row off leaves the window's selection as it was. The
    // name is read when the toggle fires, so BuildRows may set it after this listener is added.
    toggle_->onValueChanged.AddListener(
        [this](bool on) {
            if (on && !ToggleAction.Empty()) ToggleAction.Invoke(songDataName_);
        },
        this);
}

// ---- SongDataTableWnd -----------------------------------------------------------------------------

std::vector<std::string> SongDataTableWnd::ParseTableNames(std::string_view json, std::string_view source) {
    std::vector<std::string> names;
    names.reserve(kNameRoom);
    std::string why;
    const auto document = engine::ParseJson(std::string(json), &why);
    if (!document || !document->is_array()) {
        // why stays empty when the text is valid JSON of another shape, such as an object, and the
        // log then says "not a list".
        engine::Log::Error(engine::Format(str::kLogSongTableList, source, why.empty() ? "not a list" : why));
        return names;
    }
    // Both sides are lowered, so letter case does not matter. Entries that are not strings are
    // skipped, and duplicates are kept in their order.
    const std::string marker = Lower(str::kSongTableMarker);
    for (const auto& entry : *document) {
        if (!entry.is_string()) continue;
        const std::string name = entry.get<std::string>();
        if (Lower(name).find(marker) != std::string::npos) names.push_back(name);
    }
    return names;
}

void SongDataTableWnd::LoadTableNames() {
    const std::string path(str::kSongTableListPath);
    std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Error(engine::Format(str::kLogSongTableList, path, "missing"));
        return;
    }
    tableNames_ = ParseTableNames(text->Text(), path);
    // The names are strings of their own by now, so the asset can be released.
    engine::Resources::Release(text);
}

void SongDataTableWnd::BuildRows() {
    if (!rowTemplate_ || !rowParent_) return;
    for (std::size_t i = 0; i < tableNames_.size(); ++i) {
        engine::GameObject* row = engine::Instantiate(*rowTemplate_, &rowParent_->GetTransform(), false);
        if (row == nullptr) continue;
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&row->GetTransform())) {
            // Rows stack downwards by their own height plus the gap: at a height of 54, row 2 sits
            // at -(54 + 6) * 2 = -120.
            const float h = rect->GetRect().height;
            rect->SetAnchoredPosition({0.0f, -(h + kRowGap) * static_cast<float>(i)});
        }
        auto* item = row->GetComponent<SongDataTableItem>();
        if (item == nullptr) continue;
        item->SetTextString(tableNames_[i]);
        item->SetSongDataName(tableNames_[i]);
        item->ToggleAction.Add([this](const std::string& name) { Select(name); });
        rows_.emplace_back(item);
    }
}

void SongDataTableWnd::OnCreate() {
    rowTemplate_ = Control(std::string(str::kSongTableRow));
    rowParent_ = Control(std::string(str::kSongTableRows));
    if (auto* confirm = ui::EventTriggerListener::Get(Control(std::string(str::kSongTableConfirm)))) {
        confirm->onPointerClick = [this](engine::ui::PointerEventData&) { Confirm(); };
    }
    if (auto* close = ui::EventTriggerListener::Get(Control(std::string(str::kSongTableClose)))) {
        close->onPointerClick = [this](engine::ui::PointerEventData&) { Close(); };
    }
    // The names must be read before BuildRows, which makes one row for each of them.
    LoadTableNames();
    BuildRows();
    // The template is hidden only after the rows are copied from it, so that they are not copies
    // of an inactive object. It is hidden even when there were no names.
    if (rowTemplate_) rowTemplate_->SetActive(false);
    WindowBase::OnCreate();
}

void SongDataTableWnd::Confirm() {
    // With nothing selected the window just closes and the saved choice stays.
    if (!selected_.empty()) {
        // A table that does not load keeps the songs as they are; saving its name would make
        // every later start read it again.
        if (data::SongManager::Instance().Reload(selected_)) {
            data::GameState::SetUseReloadSongDataTable(true);
            data::GameState::SetReloadSongDataTableName(selected_);
        } else {
            engine::Log::Warning(engine::Format(str::kLogSongTableKept, selected_));
        }
    }
    Close();
}

}  // namespace screens
