#pragma once
// src/ui/SmallElements.h — small pieces several windows share: the count-down text, the tutorial
// guide text, the next-button hint and the record that tells a table record's kind.
//
// CountdownText counts whole seconds on scaled time in a task of its own (one at a time; a new
// start restarts it); an inactive object gets no task. In the label-only language it shows the
// bare label while counting. Reaching zero writes the completion text and runs the completion
// action once. It follows language changes from its creation to its destruction unless it shows
// the bare time. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/data/ConfigTable.h"

namespace ui {

class CountdownText : public engine::Component {
    ENGINE_COMPONENT(CountdownText)
public:
    engine::Ref<engine::ui::Text> Text;
    bool OnlyShowTime = false;
    std::function<void()> TimeCompleteAction;

    // Starts or restarts a count-down of `diffSec` seconds.
    void StartTimg(float diffSec);
    // Shows or hides the object; hiding stops the count-down without its action.
    void SetActive(bool bo);
    float RemainSeconds() const { return mRemainSeconds; }
    bool Counting() const { return static_cast<bool>(mTask); }

    void Awake() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<CountdownText>& f);

private:
    static bool LabelOnlyLanguage();
    void RefreshText();
    void OnLanguageChanged();
    engine::Task Tick();

    float mRemainSeconds = 0.0f;
    engine::TaskHandle mTask;
    std::string mFormat;
    std::string mBuilder;
    int languageToken_ = 0;
};

class NewUserGuide : public engine::Component {
    ENGINE_COMPONENT(NewUserGuide)
public:
    engine::Ref<engine::ui::Text> m_guideTxt;
    void SetActive(bool active) { GetGameObject().SetActive(active); }
    void SetTxt(const std::string& str) {
        if (m_guideTxt) m_guideTxt->SetText(str);
    }
    static void DeclareFields(engine::FieldList<NewUserGuide>& f) { f.Add("m_guideTxt", &NewUserGuide::m_guideTxt); }
};

// Shows its circle and touch hint to a player who has reached at most one result screen.
class NextBtn : public engine::Component {
    ENGINE_COMPONENT(NextBtn)
public:
    engine::Ref<engine::GameObject> Circle;
    engine::Ref<engine::GameObject> Touch;
    void Awake() override;
    static void DeclareFields(engine::FieldList<NextBtn>& f) {
        f.Add("Circle", &NextBtn::Circle);
        f.Add("Touch", &NextBtn::Touch);
    }
};

enum class TableItemType : int { none = 0, song = 1, weapon = 2, actor = 3, scene = 4, reward = 6, cloth = 7, sword = 8, skate = 9 };

// A table record with its kind, told by the record's exact class (sign-in rewards by their family).
struct TableItemEntry {
    explicit TableItemEntry(std::shared_ptr<data::TableRecord> t);
    TableItemType type = TableItemType::none;
    std::shared_ptr<data::TableRecord> tableItem;
};

}  // namespace ui
