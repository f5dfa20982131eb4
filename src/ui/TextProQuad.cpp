#include "src/ui/TextProQuad.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(TextPro, engine::Component)
ENGINE_DEFINE_COMPONENT(TextProQuad, engine::Component)

void TextProQuad::SetTextProText(const std::string& text) {
    originalText_ = text;
    if (textPro_ && textPro_->text) textPro_->text->SetText(text);
}

}  // namespace ui
