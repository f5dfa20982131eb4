/*
 * Fills sample lists with numbered cells to show how each list type is driven. Both starters
 * follow the same order: Init hands a list its callbacks, then ShowList sets how much to show. The
 * callbacks write through SetTextChild, which finds the label under the cell they are given. A
 * list whose reference is empty is skipped, so a scene may hold just some of them.
 */
#include "src/ui/ListDemos.h"

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "src/core/GameLog.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(CircularListDemo, engine::Component)
ENGINE_DEFINE_COMPONENT(VerticalListDemo, engine::Component)

using engine::GameObject;

namespace {
// The text element of an object's child of the fixed demo name, or null.
engine::ui::Text* TextChild(GameObject* object) {
    if (object == nullptr) return nullptr;
    engine::Transform* t = object->GetTransform().Find(std::string(lists::str::kDemoTextChild));
    return t != nullptr ? t->GetGameObject().GetComponent<engine::ui::Text>() : nullptr;
}
// An object that is null or has no such label is passed over silently, so callers need no checks
// of their own.
void SetTextChild(GameObject* object, const std::string& text) {
    if (engine::ui::Text* label = TextChild(object)) label->SetText(text);
}
}  // namespace

void CircularListDemo::DeclareFields(engine::FieldList<CircularListDemo>& f) {
    f.Add("expandScroll", &CircularListDemo::expandScroll);
    f.Add("expandTipsScroll", &CircularListDemo::expandTipsScroll);
    f.Add("expandTips", &CircularListDemo::expandTips);
    f.Add("flipPageScroll", &CircularListDemo::flipPageScroll);
    f.Add("btn", &CircularListDemo::btn);
}

void CircularListDemo::Start() {
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener([] {}, this);
    // Captured by value below, because the callbacks are kept beyond the end of Start.
    const std::string prefix(lists::str::kDemoCellPrefix);
    if (ExpandableHeaderScrollList* list = expandScroll.Get()) {
        list->Init([prefix](GameObject* header, GameObject* child, int group, int index) {
            SetTextChild(header, prefix + std::to_string(group));
            // The child may be null, in which case only the header is labelled, with its group
            // number.
            if (child != nullptr) SetTextChild(child, std::to_string(index));
        });
        list->ShowList(std::string(lists::str::kDemoGroupLayout));
    }
    if (CellTipsScrollList* list = expandTipsScroll.Get()) {
        // The callback copies this reference instead of capturing the component, and SetTextChild
        // copes if the tips object is gone.
        engine::Ref<GameObject> tips = expandTips;
        list->Init([prefix](GameObject* cell, int index) { SetTextChild(cell, prefix + std::to_string(index)); },
                   [tips](GameObject*, int index) {
                       SetTextChild(tips.Get(), std::string(lists::str::kDemoTipsPattern) + std::to_string(index));
                   });
        list->ShowList(30);
    }
    if (FlipPageScrollList* list = flipPageScroll.Get()) {
        const std::string page(lists::str::kDemoPagePrefix);
        list->Init([page](GameObject* cell, int index) { SetTextChild(cell, page + std::to_string(index)); });
        list->ShowList(10);
    }
}

void VerticalListDemo::DeclareFields(engine::FieldList<VerticalListDemo>& f) {
    f.Add("VerticalScroll_1", &VerticalListDemo::VerticalScroll_1);
    f.Add("VerticalScroll_2", &VerticalListDemo::VerticalScroll_2);
    f.Add("btn", &VerticalListDemo::btn);
}

void VerticalListDemo::Start() {
    // Cells show twice their index, so cell 7 reads 14.
    auto fill = [](GameObject* cell, int index) { SetTextChild(cell, std::to_string(index * 2)); };
    if (ScrollListBase* list = VerticalScroll_1.Get()) {
        list->Init(fill);
        // The values 0 to 2 choose among the three cell templates.
        std::vector<int> kinds{0, 1, 2, 0, 2, 0, 0, 1, 0, 2, 2, 1, 0};
        list->ShowList(50, &kinds);
    }
    if (GroupedScrollListB* list = VerticalScroll_2.Get()) {
        // Logs the text the cell shows, not its index: cell 7 logs 14, and a cell without a label
        // logs an empty line.
        list->Init(fill, [](GameObject* cell, int) {
            const engine::ui::Text* label = TextChild(cell);
            core::GameLog::Error(label != nullptr ? label->GetText() : std::string());
        });
        std::vector<int> kinds{0, 1, 1, 0, 0, 0, 0, 1, 0};
        list->ShowList(50, &kinds);
    }
}

}  // namespace ui
