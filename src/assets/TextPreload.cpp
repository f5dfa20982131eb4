/*
 * Resolves each entry to a resource path and a cache name, then tries the cache, the built-in text
 * and the fetch in that order, stopping at the first hit. Hits in the first two are answered
 * inside the loop; a fetched entry is answered from its callback, so answers need not come in list
 * order.
 */
#include "src/assets/TextPreload.h"

#include "engine/content/Resources.h"
#include "engine/core/Text.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/DataFileLoader.h"

namespace assets {

void PreloadTexts(const TextPreloadSource& source, const std::vector<std::string>& resList,
                  const PreloadCallback& onLoad) {
    for (std::size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        if (resList[i].empty()) {
            // An empty entry needs no load but still gets its answer, so a caller counting answers
            // reaches the list's length.
            if (onLoad) onLoad(index);
            continue;
        }
        const std::string name = DataFileLoader::Normalize(resList[i]);
        const bool prefixed = engine::StartsWith(name, source.basePath);
        const std::string resourcePath = prefixed ? name : source.basePath + name;
        // With basePath "T/", the normalized names "T/a" and "a" both give the path "T/a" and the
        // cache name "a", so either spelling hits the same cache entry.
        const std::string cacheName = prefixed ? name.substr(source.basePath.size()) : name;
        if (source.cache().contains(cacheName)) {
            if (onLoad) onLoad(index);
            continue;
        }
        std::string error;
        const std::string builtin =
            source.builtinPrefix + engine::Replace(cacheName, str::kDataFileExtension, str::kExtensionReplacement);
        // A resource of another kind casts to null and falls through to the fetch, as a missing
        // one does.
        if (auto asset = std::dynamic_pointer_cast<engine::TextAsset>(
                engine::Resources::TryLoad(builtin, engine::TextAsset::StaticKind(), error))) {
            source.cache()[cacheName] = asset;
            if (onLoad) onLoad(index);
            continue;
        }
        // The callback holds copies, not `source` itself, because the answer may come after this
        // call has returned.
        source.fetch(resourcePath, cacheName,
                     [onLoad, index, resourcePath, cache = source.cache, logFailure = source.logFailure](
                         const std::string& text, const std::string& tag) {
                         // The placeholder text is the loader's "nothing", never a table's content.
                         if (text.empty() || text == str::kPlaceholder) {
                             logFailure(resourcePath, tag);
                             if (onLoad) onLoad(-1);
                             return;
                         }
                         cache()[tag] = std::make_shared<engine::TextAsset>(text);
                         if (onLoad) onLoad(index);
                     });
    }
}

}  // namespace assets
