#pragma once
// src/ui/TextProQuad.h — text with inline images.
//
// TextProQuad owns the markup: tags like "[heart]" or "[heart,onHeart]" (start, end and split
// characters configurable) name a sprite of its sprite dictionary and optionally an event of its
// event dictionary. SetTextProText replaces each known tag by the text's inline-quad markup, sized
// to the font, and hands the sprites to TextPro. TextPro is the text itself: one child image per
// sprite, placed over the square its markup reserved (found by the markup's character index; an
// image whose markup was cut away is hidden), a button on it when the sprite has a click action.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/SerializationDict.h"

namespace ui {

class SpriteSizeUtil {
public:
    // The sprite's size times `scale`, shrunk with its aspect ratio to fit both maxima (the longer
    // side is fitted first). A missing sprite gives (0, 0).
    static engine::Vector2 GetRatioSizeByMax(const engine::Sprite* sprite, float maxWidth, float maxHeight, float scale);
};

class TextPro : public engine::ui::Text {
    ENGINE_COMPONENT(TextPro)
public:
    struct SpriteInfo {
        std::shared_ptr<engine::Sprite> sprite;
        engine::Vector2 size{0.0f};
        bool isCenter = false;
        std::function<void()> OnClick;  // empty: not clickable
        bool ischallenge = false;
    };
    static constexpr float CenterScale = 1.35f;

    // Set only while an image's click action runs.
    engine::Ref<engine::ui::Image> CurrentClickImage;

    void AddImages(const std::vector<SpriteInfo>& infos);
    void AddImage(const SpriteInfo& info);
    // Forgets the sprites and deactivates every child of the text object.
    void ClearImages();
    const std::vector<SpriteInfo>& SpriteInfos() const { return m_SpriteInfos; }

    void Start() override;
    static void DeclareFields(engine::FieldList<TextPro>&) {}

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

private:
    std::vector<SpriteInfo> m_SpriteInfos;
};

class TextProQuad : public engine::Component {
    ENGINE_COMPONENT(TextProQuad)
public:
    char tagStartChar = '[';
    char tagEndChar = ']';
    char tagSplitChar = ',';
    int baseFontSize = 60;
    SerializationSpriteDict spriteDict;  // sprite key -> sprite
    SerializationEventDict eventDict;    // event key -> event
    // When not 0: every image takes this size and the fixed challenge placement.
    float _width = 0.0f;
    float _height = 0.0f;

    const std::string& OriginalText() const { return originalText_; }
    TextPro* GetTextPro() const { return textPro_.Get(); }
    void SetTextPro(TextPro* textPro) { textPro_ = textPro; }
    // Rewrites the tags of `text`, replaces the images of the TextPro and shows the result; the
    // text as given is kept in OriginalText.
    void SetTextProText(const std::string& text);

    void Start() override;
    // Before a template is written: sprite keys from the sprites' names, events into the arrays.
    void OnBeforeSerialize();
    void OnAfterDeserialize() override;

    static void DeclareFields(engine::FieldList<TextProQuad>& f);

private:
    std::string originalText_;
    engine::Ref<TextPro> textPro_;
    engine::Ref<engine::ui::RectTransform> m_RectTransform;
    std::string m_Builder;
    std::vector<TextPro::SpriteInfo> m_PendingInfos;
};

}  // namespace ui
