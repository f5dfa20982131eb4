// A text with links and inline pictures rebuilt after a change: 400 characters, 4 links and
// 4 pictures, glyphs already in the atlas. One iteration is the invalidation (drawn text, links,
// picture placement) and the mesh build (layout, squares collapsed, link boxes).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "src/ui/LinkImageText.h"

namespace ui {
namespace {

// 400 characters with 4 links and 4 pictures; `variant` changes one letter.
std::string Text400(char variant) {
    std::string s;
    const char* names[] = {"star", "moon", "sun", "gem"};
    for (int i = 0; i < 4; ++i) {
        s += "Play the song again <a href=song";
        s += std::to_string(i);
        s += ">to win a prize</a> and <quad name=";
        s += names[i];
        s += " size=28/> more.";
    }
    while (s.size() < 399) s += (s.size() % 7 == 0) ? ' ' : 'x';
    s += variant;
    return s;
}

void BM_LinkImageTextRebuild400(benchmark::State& state) {
    engine::Log::SetDefaultSinkMuted(true);
    engine::Engine engine;
    engine::ui::UI::Install(engine);
    LinkImageText::funLoadSprite = [](const std::string& name) {
        auto sprite = engine::Sprite::Create(engine::Texture::Create(4, 4), engine::Rect(0, 0, 32, 32));
        sprite->SetName(name);
        return sprite;
    };
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", nullptr, engine::ui::RectTransform::StaticType());
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* go = engine::GameObject::Create("Text", &canvas->GetTransform(), engine::ui::RectTransform::StaticType());
    static_cast<engine::ui::RectTransform&>(go->GetTransform()).SetSizeDelta({700, 900});
    auto* text = go->AddComponent<LinkImageText>();
    text->SetFontSize(28);
    const std::string a = Text400('a'), b = Text400('b');
    text->SetText(a);
    engine.Step(1.0f / 60);  // the atlas holds every glyph from here on
    text->SetText(b);
    text->Rebuild();
    bool flip = false;
    for (auto _ : state) {
        text->SetText(flip ? a : b);
        text->Rebuild();
        flip = !flip;
        benchmark::DoNotOptimize(text->LinkSpans().data());
    }
    state.counters["links"] = static_cast<double>(text->LinkSpans().size());
    state.counters["images"] = static_cast<double>(text->Images().size());
    LinkImageText::funLoadSprite = nullptr;
}
BENCHMARK(BM_LinkImageTextRebuild400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
