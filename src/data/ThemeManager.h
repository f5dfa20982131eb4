#pragma once
// src/data/ThemeManager.h — the colour themes of the song list and the level background, and the
// component that dresses an object in the current theme.
//
// The shared ThemeManager is read once from a data asset (Config/Themes): three lists of themes
// (general, top bar, background), each theme a colour gradient, indexed by theme index. The
// current theme follows the selected song group (its theme in the group theme table), else the
// facade's current theme. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "src/data/Fields.h"

namespace engine::ui {
class Image;
}

namespace data {

struct ThemeData {
    int index = 0;
    engine::Gradient gradient;
};

enum class ThemePartType : int { Theme = 0, Top = 1, Bottom = 2 };
DATA_ENUM_NAMES(ThemePartType, Theme, Top, Bottom)

class ThemeManager {
public:
    std::vector<ThemeData> ThemeList;
    std::vector<ThemeData> TopList;
    std::vector<ThemeData> BackList;
    engine::Event<> OnThemeChangeHandler;

    // The shared instance, loaded on first use; null when the asset is missing or malformed.
    static ThemeManager* Instance();
    static void Initialize();

    // The entry at the index, or null outside the list.
    const ThemeData* GetTheme(int style) const { return At(ThemeList, style); }
    const ThemeData* GetTopTheme(int style) const { return At(TopList, style); }
    const ThemeData* GetBackTheme(int style) const { return At(BackList, style); }
    void ChangeTheme();
    void Init() {}

    // The theme of the selected song group, else the facade's current theme.
    static int CurrentThemeIndex();

private:
    static const ThemeData* At(const std::vector<ThemeData>& list, int index);

    static inline std::unique_ptr<ThemeManager> instance_;
    static inline bool tried_ = false;
};

class ThemeChanged : public engine::Component {
    ENGINE_COMPONENT(ThemeChanged)
public:
    ThemePartType mThemeType = ThemePartType::Theme;
    engine::Ref<engine::ui::Image> mImage;
    std::vector<std::shared_ptr<engine::Sprite>> mSprites;  // one a theme index
    engine::Ref<engine::ui::Image> faderImage;
    engine::Gradient faderGradient;
    bool checkFader = false;

    static void DeclareFields(engine::FieldList<ThemeChanged>& f);

    // Dresses the object in the current theme.
    void Apply();

    void Awake() override;
    void OnDestroy() override;

private:
    int token_ = 0;
};

}  // namespace data
