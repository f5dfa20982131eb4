/*
 * Makes render targets and recycles the temporary ones through one process-wide list. GetTemporary
 * searches that list for a free target and otherwise creates one and adds it; ReleaseTemporary
 * just clears the in-use mark, leaving the target in the list for the next request. The list holds
 * shared pointers, so a free target stays alive until ClearTemporaryPool empties the list.
 */
#include "engine/scene3d/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct RenderTexturePool {
    // Every temporary target made, free or handed out.
    static std::vector<std::shared_ptr<RenderTexture>>& All() {
        static std::vector<std::shared_ptr<RenderTexture>> all;
        return all;
    }
};

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : depthBits_(depthBits), format_(format) {
    Reinitialize(std::max(1, width), std::max(1, height));
    created_ = true;
    wrapMode = WrapMode::Clamp;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits, RenderTextureFormat format) {
    if (depthBits != 0 && depthBits != 16 && depthBits != 24 && depthBits != 32) {
        Log::Warning("[scene3d] render texture depth of " + std::to_string(depthBits) + " bits: using 24");
        depthBits = 24;
    }
    auto t = std::make_shared<RenderTexture>(width, height, depthBits, format);
    t->SetName("RenderTexture");
    return t;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format, FilterMode filter) {
    // Raised to 1 before the search because stored sizes are at least 1: a request for 0 x 64 has
    // to look for 1 x 64, or it would match nothing in the pool.
    width = std::max(1, width);
    height = std::max(1, height);
    for (const auto& t : RenderTexturePool::All()) {
        if (!t->inUse_ && t->Width() == width && t->Height() == height && t->depthBits_ == depthBits &&
            t->format_ == format) {
            t->inUse_ = true;
            // The filter is no part of the match, so it is set anew for each borrower.
            t->filterMode = filter;
            return t;
        }
    }
    auto t = Create(width, height, depthBits, format);
    t->SetName("TempBuffer");
    t->temporary_ = true;
    t->inUse_ = true;
    t->filterMode = filter;
    RenderTexturePool::All().push_back(t);
    return t;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    if (!texture->temporary_) {
        Log::Error("[scene3d] ReleaseTemporary of a target that is not temporary: " + texture->Name());
        return;
    }
    texture->inUse_ = false;
}

int RenderTexture::TemporariesInUse() {
    int n = 0;
    for (const auto& t : RenderTexturePool::All()) n += t->inUse_ ? 1 : 0;
    return n;
}

// A target still held elsewhere survives this, but releasing it later does not put it back in the
// list.
void RenderTexture::ClearTemporaryPool() { RenderTexturePool::All().clear(); }

void RenderTexture::Release() { created_ = false; }

void RenderTexture::Create() { created_ = true; }

}  // namespace engine
