// Images: textures decoded from their file bytes.
#include "engine/content/Texture.h"
#include "fuzz/FuzzMain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    (void)engine::Texture::LoadFromMemory(data, size, "fuzz.png");
    return 0;
}
