/*
 * Loads three lists of colour gradients from one JSON asset into a shared ThemeManager and dresses
 * game objects from them. Each ThemeChanged component subscribes to the manager's event in Awake,
 * applies the theme once straight away, applies it again whenever ChangeTheme raises the event,
 * and unsubscribes in OnDestroy. The theme index is not stored with the manager: CurrentThemeIndex
 * works it out afresh on every call, so whoever changes the selection must call ChangeTheme
 * afterwards for objects to follow.
 */
#include "src/data/ThemeManager.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "src/data/DataHooks.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/GroupThemeTable.h"

namespace data {

namespace {

// {"index": 0, "colors": [[r, g, b, time], ...]} with colour parts from 0 to 1.
std::vector<ThemeData> ReadThemes(const nlohmann::json& list) {
    std::vector<ThemeData> themes;
    for (const nlohmann::json& entry : list) {
        ThemeData theme;
        // An entry without an index takes its place in the list. Lookups through At go by place in
        // the list, not by this field.
        theme.index = entry.value("index", static_cast<int>(themes.size()));
        std::vector<engine::GradientColorKey> keys;
        for (const nlohmann::json& key : entry.value("colors", nlohmann::json::array())) {
            // Short or non-array keys are dropped one by one, but four parts that are not numbers
            // make get throw, and Initialize then gives up the whole asset.
            if (!key.is_array() || key.size() < 4) continue;
            // [1, 0.5, 0, 0.25] becomes an opaque orange at time 0.25: the fourth part is the
            // key's time, not its alpha.
            keys.push_back({engine::Color(key[0].get<float>(), key[1].get<float>(), key[2].get<float>(), 1.0f),
                            key[3].get<float>()});
        }
        theme.gradient.SetColorKeys(std::move(keys));
        themes.push_back(std::move(theme));
    }
    return themes;
}

}  // namespace

ThemeManager* ThemeManager::Instance() {
    Initialize();
    return instance_.get();
}

void ThemeManager::Initialize() {
    if (instance_ || tried_) return;
    // Set before loading, so a missing or malformed asset is tried once and Instance stays null
    // for the rest of the run.
    tried_ = true;
    const auto asset = engine::Resources::Load<engine::DataAsset>(std::string(str::kThemeManagerResource));
    if (!asset || !asset->Data().is_object()) return;
    try {
        auto made = std::make_unique<ThemeManager>();
        made->ThemeList = ReadThemes(asset->Data().value("ThemeList", nlohmann::json::array()));
        made->TopList = ReadThemes(asset->Data().value("TopList", nlohmann::json::array()));
        made->BackList = ReadThemes(asset->Data().value("BackList", nlohmann::json::array()));
        // Published only after all three lists have been read; an exception above leaves no
        // half-filled instance behind.
        instance_ = std::move(made);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(engine::Format(str::kLogThemeAsset, str::kThemeManagerResource, e.what()));
    }
}

const ThemeData* ThemeManager::At(const std::vector<ThemeData>& list, int index) {
    // The pointer goes into the list's own storage, so it holds only until that list is changed.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

void ThemeManager::ChangeTheme() {
    if (!OnThemeChangeHandler.Empty()) OnThemeChangeHandler.Invoke();
}

int ThemeManager::CurrentThemeIndex() {
    const std::vector<int> groups = hooks::ThemeGroups();
    const int selected = GameState::SelectedTheme();
    // A group id of 0 counts as no group. With groups {3, 0}, selection 1 falls through to the
    // facade's theme, as does a group the table lacks.
    if (selected >= 0 && selected < static_cast<int>(groups.size()) && groups[static_cast<std::size_t>(selected)] != 0) {
        if (const auto group = GroupThemeTable::Instance().GetItem(groups[static_cast<std::size_t>(selected)])) {
            return group->ThemeId;
        }
    }
    return hooks::CurrentTheme();
}

// ---- ThemeChanged ---------------------------------------------------------------------------

void ThemeChanged::DeclareFields(engine::FieldList<ThemeChanged>& f) {
    f.Add("mThemeType", &ThemeChanged::mThemeType);
    f.Add("mImage", &ThemeChanged::mImage);
    f.Add("mSprites", &ThemeChanged::mSprites);
    f.Add("faderImage", &ThemeChanged::faderImage);
    f.Add("faderGradient", &ThemeChanged::faderGradient);
    f.Add("checkFader", &ThemeChanged::checkFader);
}

void ThemeChanged::Awake() {
    ThemeManager* themes = ThemeManager::Instance();
    if (themes == nullptr) return;
    // The handler captures this, so the token has to be kept for OnDestroy to remove it.
    token_ = themes->OnThemeChangeHandler.Add([this] { Apply(); }, this);
    Apply();
}

void ThemeChanged::OnDestroy() {
    if (ThemeManager* themes = ThemeManager::Instance(); themes && token_ != 0) themes->OnThemeChangeHandler.Remove(token_);
    token_ = 0;
}

void ThemeChanged::Apply() {
    const ThemeManager* themes = ThemeManager::Instance();
    if (themes == nullptr) return;
    const int index = ThemeManager::CurrentThemeIndex();
    // A top part whose theme is outside the top list keeps the gradient it has.
    if (mThemeType == ThemePartType::Top) {
        if (const ThemeData* top = themes->GetTopTheme(index)) hooks::PaintGradient(GetGameObject(), top->gradient);
    }
    // Checked apart from the gradient: an index beyond the sprites leaves the image's sprite as it
    // was.
    if (index >= 0 && index < static_cast<int>(mSprites.size()) && mImage) {
        mImage->SetSprite(mSprites[static_cast<std::size_t>(index)]);
    }
}

ENGINE_DEFINE_COMPONENT(ThemeChanged, engine::Component)

}  // namespace data
