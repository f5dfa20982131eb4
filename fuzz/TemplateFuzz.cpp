// Scenes and templates: the JSON reader and the object-tree builder behind both (a scene file is
// a list of the same object descriptions).
#include "engine/content/Template.h"
#include "engine/content/internal/ContentState.h"
#include "engine/content/internal/TreeReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/runtime/Runtime.h"
#include "fuzz/FuzzMain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static const bool installed = [] {
        engine::Runtime::Install(fuzz::SharedEngine());
        return true;
    }();
    (void)installed;
    const std::string_view text = fuzz::AsText(data, size);
    (void)engine::Template::FromJson(text, "fuzz");
    if (auto doc = engine::ParseJson(text); doc && doc->is_object() && doc->contains("objects")) {
        const nlohmann::json& objects = (*doc)["objects"];
        if (objects.is_array()) {
            auto* state = engine::content_detail::Current();
            for (engine::GameObject* go : engine::content_detail::BuildObjects(objects, state->HiddenScene(), "fuzz")) {
                engine::DestroyImmediate(go);
            }
        }
    }
    return 0;
}
