/*
 * Turns text with sprite tags into inline quad markup and keeps a child image over each square the
 * markup reserves. SetTextProText scans the string, collects the new text and the sprite infos
 * side by side, then empties the TextPro, adds the images and sets the text. The images get their
 * place later, when OnPopulateMesh has the vertices. Only order links the parts: info i, child i
 * and the i-th square without a sprite of its own belong together, so a change to one list must
 * keep step with the others.
 */
#include "src/ui/TextProQuad.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "src/assets/SetCanvasBounds.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(TextPro, engine::ui::Text)
ENGINE_DEFINE_COMPONENT(TextProQuad, engine::Component)

namespace {

constexpr std::string_view kImagePrefix = "TextProImage_";
constexpr float kMaxImageHeight = 500.0f;
constexpr float kImageDrop = 8.0f;
const engine::Vector2 kChallengePosition{-300.0f, -25.0f};

// to_chars ignores the locale, so the markup gets a point and never a comma as decimal mark; 32
// bytes hold the shortest form of any float.
void AppendNumber(std::string& out, float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// The text's inline square `height` high and height * ratio wide.
void AppendQuad(std::string& out, float height, float ratio) {
    out += "<quad size=";
    AppendNumber(out, height);
    out += " width=";
    AppendNumber(out, ratio);
    out += "/>";
}

std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

// ---- SpriteSizeUtil -----------------------------------------------------------------------

engine::Vector2 SpriteSizeUtil::GetRatioSizeByMax(const engine::Sprite* sprite, float maxWidth, float maxHeight, float scale) {
    if (sprite == nullptr) return engine::Vector2(0.0f);
    float w = sprite->GetRect().width * scale;
    float h = sprite->GetRect().height * scale;
    const auto fitWidth = [&] {
        if (w > maxWidth) {
            h *= maxWidth / w;
            w = maxWidth;
        }
    };
    const auto fitHeight = [&] {
        if (h > maxHeight) {
            w *= maxHeight / h;
            h = maxHeight;
        }
    };
    // The second fit is needed because the first may leave the other side too long: 1200 x 1000
    // with maxima 800 and 500 becomes 800 x 667, then 600 x 500. A size within both maxima is not
    // enlarged.
    if (w >= h) {
        fitWidth();
        fitHeight();
    } else {
        fitHeight();
        fitWidth();
    }
    return {w, h};
}

// ---- TextPro ------------------------------------------------------------------------------

void TextPro::Start() {
    engine::ui::Text::Start();
    if (HorizontalOverflow() != engine::ui::HorizontalWrapMode::Wrap) {
        SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
        engine::Log::Warning("TextPro " + GetGameObject().Name() + ": horizontal overflow set to wrap for its images");
    }
    if (VerticalOverflow() != engine::ui::VerticalWrapMode::Overflow) {
        SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
        engine::Log::Warning("TextPro " + GetGameObject().Name() + ": vertical overflow set to overflow for its images");
    }
}

void TextPro::AddImages(const std::vector<SpriteInfo>& infos) {
    for (const SpriteInfo& info : infos) AddImage(info);
}

// Appends one sprite and binds it to the child of the same index, reusing a child that ClearImages
// left inactive before creating another. The position is not set here; the dirty vertices at the
// end bring on the mesh rebuild that does it.
void TextPro::AddImage(const SpriteInfo& info) {
    m_SpriteInfos.push_back(info);
    const int n = static_cast<int>(m_SpriteInfos.size());
    engine::Transform& self = GetGameObject().GetTransform();
    engine::ui::Image* image = nullptr;
    if (self.ChildCount() < n) {
        image = assets::TextProUtil::AddChild<engine::ui::Image>(&GetGameObject(), false);
    } else {
        engine::GameObject& child = self.GetChild(n - 1)->GetGameObject();
        child.SetActive(true);
        image = child.GetComponent<engine::ui::Image>();
        if (image == nullptr) image = child.AddComponent<engine::ui::Image>();
        image->SetSprite(nullptr);
    }
    engine::GameObject& go = image->GetGameObject();
    go.SetName(std::string(kImagePrefix) + (info.sprite ? info.sprite->Name() : std::string()));
    image->SetSprite(info.sprite);
    // OnPopulateMesh may have disabled the image, and may have enlarged it, which is why the scale
    // below goes back to 1.
    image->SetEnabled(true);
    engine::ui::RectTransform& rt = image->GetRectTransform();
    rt.SetSizeDelta(info.size);
    const engine::Vector3 scale = rt.LocalScale();
    rt.SetLocalScale(engine::Vector3(1.0f, 1.0f, scale.z));

    auto* button = go.GetComponent<engine::ui::Button>();
    if (!info.OnClick) {
        if (button != nullptr) engine::DestroyImmediate(button);
    } else if (button == nullptr) {
        button = go.AddComponent<engine::ui::Button>();
        engine::Ref<engine::ui::Image> clicked(image);
        engine::Ref<TextPro> self_(this);
        std::function<void()> action = info.OnClick;
        // The action may replace the images or destroy the text while it runs, so the listener
        // holds its own copy of it and tests self_ again before CurrentClickImage is reset.
        button->onClick.AddListener([self_, clicked, action] {
            if (!self_) return;
            TextPro* pro = self_.Get();
            pro->CurrentClickImage = clicked;
            action();
            if (self_) pro->CurrentClickImage.Reset();
        });
    }
    SetVerticesDirty();
}

void TextPro::ClearImages() {
    m_SpriteInfos.clear();
    engine::Transform& self = GetGameObject().GetTransform();
    // The objects stay as children, so AddImage can take them up again by index.
    for (int i = 0; i < self.ChildCount(); ++i) self.GetChild(i)->GetGameObject().SetActive(false);
    SetVerticesDirty();
}

void TextPro::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    engine::ui::Text::OnPopulateMesh(vh);
    if (m_SpriteInfos.empty()) return;
    const int count = vh.CurrentVertCount();
    // The squares of the quad markup in text order: image i sits on the i-th.
    std::size_t q = 0;
    const auto& quads = InlineQuads();
    engine::Transform& self = GetGameObject().GetTransform();
    const float textWidth = GetRectTransform().GetRect().width;
    for (std::size_t i = 0; i < m_SpriteInfos.size() && static_cast<int>(i) < self.ChildCount(); ++i) {
        while (q < quads.size() && quads[q].sprite) ++q;
        auto* image = self.GetChild(static_cast<int>(i))->GetGameObject().GetComponent<engine::ui::Image>();
        if (image == nullptr) {
            // The square is used up even without an image; otherwise each later image would slide
            // one square back.
            ++q;
            continue;
        }
        // The fourth vertex of a square serves as its lower left corner. With no square left,
        // count is taken so that the test below hides the image.
        const int bottomLeft = q < quads.size() ? quads[q].firstVertex + 3 : count;
        ++q;
        if (bottomLeft >= count) {  // its markup was cut away
            image->SetEnabled(false);
            continue;
        }
        image->SetEnabled(true);
        engine::ui::UIVertex v;
        vh.PopulateUIVertex(v, bottomLeft);
        // Moves the other three corners onto this one, so the square has no area and draws nothing
        // beneath the image: with firstVertex 8, vertices 8 to 10 become copies of vertex 11.
        for (int j = bottomLeft - 3; j < bottomLeft; ++j) vh.SetUIVertex(v, j);

        const SpriteInfo& info = m_SpriteInfos[i];
        engine::ui::RectTransform& rt = image->GetRectTransform();
        const engine::Vector2 size = rt.GetRect().Size();
        // Half the size is added because a rect with a centred pivot is placed by its middle:
        // corner (10, -40) and size 60 x 60 give (40, -18).
        engine::Vector2 pos(v.position.x + size.x * 0.5f, v.position.y + size.y * 0.5f - kImageDrop);
        if (info.isCenter) {
            // Shifts by half of the free width, 250 for a 100 wide image in 600 wide text, which
            // centres a square that begins at the left edge. CenterScale is assigned, not
            // multiplied, so repeated rebuilds do not add up.
            pos.x += (textWidth - size.x) * 0.5f;
            const engine::Vector3 s = rt.LocalScale();
            rt.SetLocalScale(engine::Vector3(CenterScale, CenterScale, s.z));
        }
        if (info.ischallenge) pos = kChallengePosition;
        rt.SetLocalPosition(engine::Vector3(pos, rt.LocalPosition().z));
    }
}

// ---- TextProQuad --------------------------------------------------------------------------

void TextProQuad::DeclareFields(engine::FieldList<TextProQuad>& f) {
    f.Add("tagStartChar", &TextProQuad::tagStartChar);
    f.Add("tagEndChar", &TextProQuad::tagEndChar);
    f.Add("tagSplitChar", &TextProQuad::tagSplitChar);
    f.Add("baseFontSize", &TextProQuad::baseFontSize);
    f.Add("spriteDict", &TextProQuad::spriteDict);
    f.Add("eventDict", &TextProQuad::eventDict);
    f.Add("_width", &TextProQuad::_width);
    f.Add("_height", &TextProQuad::_height);
    f.Add("textPro", &TextProQuad::textPro_);
}

void TextProQuad::Start() {
    if (!textPro_) textPro_ = GetGameObject().GetComponent<TextPro>();
    m_RectTransform = GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (textPro_) SetTextProText(textPro_->GetText());
}

void TextProQuad::OnBeforeSerialize() {
    spriteDict.SyncSerializationKeysAndValues();
    spriteDict.SetSerializationKeys([](const std::shared_ptr<engine::Sprite>& s) { return s ? s->Name() : std::string(); });
    eventDict.SyncSerializationKeysAndValues();
}

void TextProQuad::OnAfterDeserialize() {
    spriteDict.Deserialize();
    eventDict.Deserialize();
}

void TextProQuad::SetTextProText(const std::string& text) {
    TextPro* pro = textPro_.Get();
    if (!m_RectTransform) m_RectTransform = GetGameObject().GetComponent<engine::ui::RectTransform>();
    const float maxWidth = m_RectTransform ? m_RectTransform->GetRect().width : 0.0f;
    // Sprites follow the font: size 30 on a base of 60 halves them. A base of 0 or no TextPro
    // leaves them unscaled.
    const float scale = pro != nullptr && baseFontSize != 0 ? static_cast<float>(pro->FontSize()) / static_cast<float>(baseFontSize) : 1.0f;

    m_Builder.clear();
    m_PendingInfos.clear();
    std::size_t start = std::string::npos;  // the latest start character
    std::size_t copied = 0;                 // one past the latest replaced tag
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == tagStartChar) {
            start = i;
            continue;
        }
        if (text[i] != tagEndChar || start == std::string::npos) continue;
        const std::string_view content(text.data() + start + 1, i - start - 1);
        const std::size_t split = content.find(tagSplitChar);
        const std::string spriteKey = Trim(content.substr(0, split));
        const auto found = spriteDict.find(spriteKey);
        // start is left set here, so a key that contains the end character can still match at a
        // later one.
        if (found == spriteDict.end()) continue;  // not ours: the tag stays as written

        const std::shared_ptr<engine::Sprite>& sprite = found->second;
        TextPro::SpriteInfo info;
        info.sprite = sprite;
        info.size = SpriteSizeUtil::GetRatioSizeByMax(sprite.get(), maxWidth, kMaxImageHeight, scale);
        // For "a[heart]b" start is 1 and i is 7: "a" is copied here, copied becomes 8, and the
        // tail "b" follows after the loop.
        m_Builder.append(text, copied, start - copied);
        AppendQuad(m_Builder, info.size.y, info.size.y > 0.0f ? info.size.x / info.size.y : 1.0f);
        if (split != std::string_view::npos) {
            const std::string eventKey = Trim(content.substr(split + 1));
            const auto ev = eventDict.find(eventKey);
            if (ev != eventDict.end() && ev->second) {
                SharedEvent event = ev->second;
                info.OnClick = [event] { event->Invoke(); };
            } else {
                engine::Log::Error("TextProQuad " + GetGameObject().Name() + ": sprite " + spriteKey + " names no event " + eventKey);
            }
        }
        // Comes after the markup is written, so the text still reserves the sprite's own size
        // while the image takes the fixed one.
        if (_width != 0.0f) {
            info.size = engine::Vector2(_width, _height);
            info.ischallenge = true;
        }
        m_PendingInfos.push_back(std::move(info));
        copied = i + 1;
        start = std::string::npos;
    }

    // AddImage appends, so the old infos must go first or the new sprites would start at the wrong
    // index.
    if (pro != nullptr) pro->ClearImages();
    originalText_ = text;
    std::string result = text;
    if (!m_Builder.empty()) {
        m_Builder.append(text, copied, std::string::npos);
        result = m_Builder;
        m_Builder.clear();
        if (pro != nullptr) pro->AddImages(m_PendingInfos);
    }
    m_PendingInfos.clear();
    if (pro != nullptr) pro->SetText(result);
}

}  // namespace ui
