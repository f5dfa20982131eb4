#pragma once
// src/ui/LinkImageText.h — a text with inline pictures and tappable links.
//
// Markup besides the text's own rich text:
//   <quad name=SPRITE size=N .../>   the text's inline square; a child image showing SPRITE is
//                                    placed over it (the square itself draws nothing);
//   <a href=TARGET>VISIBLE</a>       VISIBLE is drawn in the link colour; a tap on it raises
//                                    onHrefClick(TARGET).
// Positions follow the text's vertex contract: character c of the drawn text owns vertices
// 4c .. 4c + 3 (code points, markup included). Child images are pooled: made when more squares
// appear than ever before, disabled (not destroyed) when fewer remain. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/PersistentEvent.h"
#include "engine/content/Texture.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

class LinkImageText : public engine::ui::Text, public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT(LinkImageText)
public:
    // A link of the drawn text: the vertices of its visible text and its boxes, one per line.
    struct LinkSpan {
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        std::vector<engine::Rect> boxes;
    };
    // Raised with the tapped link's target.
    using HrefClickEvent = engine::PersistentEvent<std::string>;

    // Loads a sprite by name in place of the built-in resources when set.
    static std::function<std::shared_ptr<engine::Sprite>(const std::string&)> funLoadSprite;

    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }

    void SetVerticesDirty() override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    // The tap test in the text's local space: raises onHrefClick for the first link whose box
    // holds the point; false when none does.
    bool ClickLocal(engine::Vector2 local);

    const std::string& DrawnText() const { return m_DrawnText; }
    const std::vector<LinkSpan>& LinkSpans() const { return m_Links; }
    const std::vector<engine::Ref<engine::ui::Image>>& Images() const { return m_Images; }

    static void DeclareFields(engine::FieldList<LinkImageText>& f);

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

private:
    void BuildDrawnText(const std::string& text);
    void RefreshImages();
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name) const;

    std::string m_DrawnText;
    std::vector<engine::Ref<engine::ui::Image>> m_Images;
    std::vector<int> m_ImageVertexEnds;
    std::vector<LinkSpan> m_Links;
    HrefClickEvent m_OnHrefClick;
    bool refreshing_ = false;
};

}  // namespace ui
