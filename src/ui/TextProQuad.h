#pragma once
// src/ui/TextProQuad.h — text with inline images: TextProQuad holds the text last set (with its
// image tags) and the sprites the tags name; TextPro is the text component it drives, with the
// image the player last clicked.

#include <map>
#include <memory>
#include <string>

#include "engine/content/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

class TextPro : public engine::Component {
    ENGINE_COMPONENT(TextPro)
public:
    engine::Ref<engine::ui::Image> CurrentClickImage;  // its sprite can be replaced
    engine::Ref<engine::ui::Text> text;                // draws the text

    static void DeclareFields(engine::FieldList<TextPro>& f) {
        f.Add("CurrentClickImage", &TextPro::CurrentClickImage);
        f.Add("text", &TextPro::text);
    }
};

class TextProQuad : public engine::Component {
    ENGINE_COMPONENT(TextProQuad)
public:
    std::map<std::string, std::shared_ptr<engine::Sprite>> spriteDict;  // sprites by tag name

    const std::string& OriginalText() const { return originalText_; }
    TextPro* GetTextPro() const { return textPro_.Get(); }
    void SetTextPro(TextPro* textPro) { textPro_ = textPro; }
    // Keeps `text` (with its image tags) and shows it.
    void SetTextProText(const std::string& text);

    static void DeclareFields(engine::FieldList<TextProQuad>& f) { f.Add("textPro", &TextProQuad::textPro_); }

private:
    std::string originalText_;
    engine::Ref<TextPro> textPro_;
};

}  // namespace ui
