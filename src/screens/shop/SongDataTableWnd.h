#pragma once
// src/screens/shop/SongDataTableWnd.h — a developer window that switches the game to another
// song table: one row per shipped song table (the names in the table list that hold the song
// table marker), and a confirm that reads the song records again from the chosen table and, once
// that succeeded, saves the choice for later starts. Opened from the developer console.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSongDataTableWnd = "Prefabs/UI/SongDataTableWnd";

// One row: the table's name and a toggle; turning it on reports the name.
class SongDataTableItem : public engine::Component {
    ENGINE_COMPONENT(SongDataTableItem)
public:
    static void DeclareFields(engine::FieldList<SongDataTableItem>& f);

    void SetTextString(const std::string& text);
    const std::string& SongDataName() const { return songDataName_; }
    void SetSongDataName(std::string name) { songDataName_ = std::move(name); }
    engine::ui::Toggle* Toggle() const { return toggle_.Get(); }

    engine::Ref<engine::ui::Text> m_text;
    // Run with SongDataName when the row's toggle turns on.
    engine::Event<const std::string&> ToggleAction;

    void Awake() override;

private:
    std::string songDataName_;
    engine::Ref<engine::ui::Toggle> toggle_;
};

class SongDataTableWnd : public ui::WindowBase<SongDataTableWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSongDataTableWnd;

    void Select(const std::string& name) { selected_ = name; }
    // Reloads the songs from the selected table and saves the choice when that worked; closes.
    void Confirm();

    const std::vector<std::string>& TableNames() const { return tableNames_; }
    const std::string& SelectedName() const { return selected_; }
    const std::vector<engine::Ref<SongDataTableItem>>& Rows() const { return rows_; }

    // The names in a JSON array of strings that hold the marker (any letter case), in order;
    // empty, with a log line, for text that is not such an array.
    static std::vector<std::string> ParseTableNames(std::string_view json, std::string_view source);

protected:
    void OnCreate() override;

private:
    void LoadTableNames();
    void BuildRows();

    std::vector<std::string> tableNames_;
    std::vector<engine::Ref<SongDataTableItem>> rows_;
    std::string selected_;
    engine::Ref<engine::GameObject> rowTemplate_;
    engine::Ref<engine::GameObject> rowParent_;
};

}  // namespace screens
