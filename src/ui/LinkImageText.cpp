// GCC 12 warns inside std::regex's own automaton when sanitizers are on (a false positive). The
// warning points into <functional>, which the header already brings, so it is off for the whole
// file; clang has no such warning and would reject the unknown name.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "src/ui/LinkImageText.h"

#include <algorithm>
#include <regex>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(LinkImageText, engine::ui::Text)

std::function<std::shared_ptr<engine::Sprite>(const std::string&)> LinkImageText::funLoadSprite;

namespace {

// The text's inline square; group 1 the sprite, group 2 the size.
const std::regex& ImagePattern() {
    // A name ends at a space, a slash or >, and size must follow after one space: <quad name=coin
    // size=32 /> gives coin and 32, while name=a/b does not match.
    static const std::regex pattern(R"(<quad name=([^\s>/]+) size=(\d+(?:\.\d+)?)[^>]*>)");
    return pattern;
}
// A link; group 1 the target, group 2 the visible text (which may span lines).
const std::regex& LinkPattern() {
    // The lazy group ends at the first </a>, so two links on one line stay apart.
    static const std::regex pattern(R"(<a href=([^>]+)>([\s\S]*?)</a>)");
    return pattern;
}
// Both tags are plain ASCII, so their byte lengths, 15 and 8, are also their character counts in
// BuildDrawnText.
constexpr std::string_view kLinkOpen = "<color=#3FA9F5>";
constexpr std::string_view kLinkClose = "</color>";

// Code points in s[begin, end): the text's vertex numbering counts characters, not bytes.
int CodePoints(const std::string& s, std::size_t begin, std::size_t end) {
    int n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte é counts once.
    for (std::size_t i = begin; i < end; ++i) n += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// One buffer shared by all texts to reuse its memory; its content holds only until the next
// BuildDrawnText.
std::string& Builder() {
    static std::string builder;
    return builder;
}

}  // namespace

void LinkImageText::DeclareFields(engine::FieldList<LinkImageText>& f) { f.Add("m_OnHrefClick", &LinkImageText::m_OnHrefClick); }

// Prepares the drawn text and the images that OnPopulateMesh later reads. The base call comes
// before the guard, so a nested call still marks the mesh dirty but does not start a second
// refresh.
void LinkImageText::SetVerticesDirty() {
    engine::ui::Text::SetVerticesDirty();
    // Making an image parents it under this text, which may dirty it again.
    if (refreshing_ || IsDestroyed()) return;
    refreshing_ = true;
    BuildDrawnText(GetText());
    RefreshImages();
    refreshing_ = false;
}

// Replaces each link's markup with colour tags and notes the vertices of its visible text. For "Hi
// <a href=x>you</a>", 3 characters and the 15 of the opening tag come first, so the link has
// vertices 72 to 83.
void LinkImageText::BuildDrawnText(const std::string& text) {
    std::string& b = Builder();
    b.clear();
    m_Links.clear();
    int chars = 0;  // code points in the builder
    std::size_t copy = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), LinkPattern()); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const auto start = static_cast<std::size_t>(m.position(0));
        b.append(text, copy, start - copy);
        chars += CodePoints(text, copy, start);
        b.append(kLinkOpen);
        chars += static_cast<int>(kLinkOpen.size());
        const std::string visible = m.str(2);
        const int visibleChars = CodePoints(visible, 0, visible.size());
        m_Links.push_back(LinkSpan{4 * chars, 4 * (chars + visibleChars) - 1, m.str(1), {}});
        b.append(visible);
        b.append(kLinkClose);
        chars += visibleChars + static_cast<int>(kLinkClose.size());
        copy = start + static_cast<std::size_t>(m.length(0));
    }
    // The rest after the last link, or the whole text when there is none.
    b.append(text, copy, std::string::npos);
    m_DrawnText = b;
}

std::shared_ptr<engine::Sprite> LinkImageText::LoadSprite(const std::string& name) const {
    // A set loader replaces the resources entirely: its null result is not looked up again there.
    if (funLoadSprite) return funLoadSprite(name);
    return engine::Resources::Load<engine::Sprite>(name);
}

// Pairs the square at position i with m_Images[i]. It must run after BuildDrawnText, because the
// link tags added there shift the character numbers.
void LinkImageText::RefreshImages() {
    m_ImageVertexEnds.clear();
    const std::string& s = m_DrawnText;
    std::size_t counted = 0;
    int chars = 0;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), ImagePattern()); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const auto start = static_cast<std::size_t>(m.position(0));
        chars += CodePoints(s, counted, start);
        counted = start;
        // The last vertex of the tag's first character: a square after "ab" starts at character 2
        // and gives 11.
        m_ImageVertexEnds.push_back(4 * chars + 3);

        // Destroyed images leave the pool before it is indexed, so the image fetched below is
        // never a dead reference.
        std::erase_if(m_Images, [](const engine::Ref<engine::ui::Image>& i) { return !i; });
        // An empty pool first takes over the images already under this object.
        if (m_Images.empty()) {
            for (engine::ui::Image* image : GetGameObject().GetComponentsInChildren<engine::ui::Image>()) m_Images.emplace_back(image);
        }
        // Each pass adds one square, so one new image is enough to catch up.
        if (m_Images.size() < m_ImageVertexEnds.size()) {
            engine::GameObject* go = engine::GameObject::Create("Image");
            go->SetLayer(GetGameObject().Layer());
            auto* image = go->AddComponent<engine::ui::Image>();
            engine::ui::RectTransform& rt = image->GetRectTransform();
            rt.SetParent(&GetRectTransform(), false);
            rt.SetLocalPosition(engine::Vector3(0.0f));
            rt.SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
            rt.SetLocalScale(engine::Vector3(1.0f));
            m_Images.emplace_back(image);
        }
        engine::ui::Image* image = m_Images[m_ImageVertexEnds.size() - 1].Get();
        const std::string name = m.str(1);
        // Refreshes are frequent, so the sprite is loaded only when its name differs from the one
        // shown.
        if (!image->GetSprite() || image->GetSprite()->Name() != name) image->SetSprite(LoadSprite(name));
        const float size = std::stof(m.str(2));
        image->GetRectTransform().SetSizeDelta(engine::Vector2(size, size));
        image->SetEnabled(true);
    }
    for (std::size_t i = m_ImageVertexEnds.size(); i < m_Images.size(); ++i) {
        // Dead references are possible here, since a text without squares never reaches the
        // clean-up above.
        if (m_Images[i]) m_Images[i]->SetEnabled(false);
    }
}

void LinkImageText::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    // Drawn from m_DrawnText, not GetText(), because the stored vertex numbers count the former's
    // characters.
    PopulateTextMesh(vh, m_DrawnText);
    const int count = vh.CurrentVertCount();
    for (std::size_t i = 0; i < m_ImageVertexEnds.size() && i < m_Images.size(); ++i) {
        const int e = m_ImageVertexEnds[i];
        if (e >= count) continue;  // cut by the bounds: the image stays where it was
        engine::ui::Image* image = m_Images[i].Get();
        engine::ui::UIVertex v;
        vh.PopulateUIVertex(v, e);
        if (image != nullptr) {
            engine::ui::RectTransform& rt = image->GetRectTransform();
            const engine::Vector2 size = rt.GetRect().Size();
            // Half the size right and up from vertex e: with the vertex at (10, 20), a 32 by 32
            // image goes to (26, 36).
            rt.SetAnchoredPosition(engine::Vector2(v.position.x + size.x * 0.5f, v.position.y + size.y * 0.5f));
        }
        engine::ui::UIVertex first;
        vh.PopulateUIVertex(first, e - 3);
        const engine::Vector3 p = first.position;
        // Vertices e - 2 to e move onto vertex e - 3, which leaves the square no area to draw.
        for (int j = e; j > e - 3; --j) {
            engine::ui::UIVertex w = v;
            w.position = p;
            vh.SetUIVertex(w, j);
        }
    }
    m_ImageVertexEnds.clear();

    for (LinkSpan& link : m_Links) {
        link.boxes.clear();
        // A link cut off before its first vertex keeps no box and cannot be tapped.
        if (link.startIndex >= count) continue;
        const engine::Vector3 start = vh.Vertices()[static_cast<std::size_t>(link.startIndex)].position;
        engine::Vector2 lo(start.x, start.y), hi = lo;
        // endIndex is the link's last vertex and is itself left out. Empty visible text skips the
        // loop and leaves a box of zero size.
        for (int i = link.startIndex; i < link.endIndex && i < count; ++i) {
            const engine::Vector3 q = vh.Vertices()[static_cast<std::size_t>(i)].position;
            // With a box starting at x = 200, a vertex at x = 0 closes it and starts the next one
            // there.
            if (q.x < lo.x) {  // wrapped onto a new line
                link.boxes.push_back(engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y));
                lo = hi = engine::Vector2(q.x, q.y);
            } else {
                lo = glm::min(lo, engine::Vector2(q.x, q.y));
                hi = glm::max(hi, engine::Vector2(q.x, q.y));
            }
        }
        link.boxes.push_back(engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y));
    }
}

bool LinkImageText::ClickLocal(engine::Vector2 local) {
    for (const LinkSpan& link : m_Links) {
        for (const engine::Rect& box : link.boxes) {
            if (box.Contains(local)) {
                m_OnHrefClick.Invoke(link.name);
                // Leaving at once matters: a handler that sets new text rebuilds m_Links, the list
                // being walked.
                return true;
            }
        }
    }
    return false;
}

void LinkImageText::OnPointerClick(engine::ui::PointerEventData& e) {
    engine::Vector2 local;
    // The boxes are in the text's local space, so a tap that cannot be converted to it is ignored.
    if (!ScreenToLocal(e.position, e.PressEventCamera(), local)) return;
    ClickLocal(local);
}

}  // namespace ui
