#pragma once
// The programs of shaders the game registered with sources of their own (Material.h, "Game
// programs"): built on first use, rebuilt when the shader's record is replaced, and bound with a
// material's values by property name. Private to the backend.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/Gpu.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Shader;
class Texture;
enum class ShaderPropertyType : std::uint8_t;
}  // namespace engine

namespace engine::backend::internal {

struct GameProgram {
    struct Slot {
        int id = 0;
        ShaderPropertyType type{};
        int location = -1;
        // Texture slots: the <name>_ST uniform and the texture unit.
        int stLocation = -1;
        int unit = 0;
    };
    std::uint64_t version = 0;
    std::unique_ptr<ShaderProgram> program;
    std::vector<Slot> slots;
    int model = -1, viewProjection = -1, normalMatrix = -1, cameraPosition = -1, time = -1;
};

class GamePrograms {
public:
    explicit GamePrograms(GlProfile profile) : profile_(profile) {}

    // The program of the shader, or null when it has none or its sources do not build (logged
    // once per record).
    GameProgram* Get(const Shader* shader);
    // Makes `program` current with the material's values (null: the shader's defaults). A
    // non-zero `mainTexture` is sampled by the first texture property in place of the material's.
    void Use(GameProgram& program, const Shader& shader, const Material* material, const Matrix4x4& model,
             const Matrix4x4& viewProjection, const Vector3& eye, unsigned mainTexture);

    // The GL texture of an engine texture (set by the renderer: render textures and uploads).
    std::function<unsigned(const std::shared_ptr<Texture>&)> textureName;

private:
    void ReportUnknown(const Shader& shader, const Material& material);

    GlProfile profile_;
    std::unordered_map<const Shader*, GameProgram> programs_;
    // Material versions already checked for properties their shader lacks, and what was logged.
    std::unordered_map<const Material*, std::uint64_t> checked_;
    std::set<std::pair<const Shader*, int>> reported_;
};

}  // namespace engine::backend::internal
