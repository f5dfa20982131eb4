/*
 * Compiles the shaders that carry their own sources and sets their uniforms for a draw. Get finds
 * or builds the record of a shader, and Use takes that record, makes its program current and
 * uploads matrices, camera, time and property values through the locations Get looked up once. The
 * textureName callback must be set before Use meets a texture property, since calling an empty
 * std::function throws. On the way Use passes the material to ReportUnknown, which warns about
 * values its shader does not declare.
 */
#include "engine/backend/internal/GamePrograms.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Material.h"

namespace engine::backend::internal {

GameProgram* GamePrograms::Get(const Shader* shader) {
    if (shader == nullptr || shader->Program() == nullptr) return nullptr;
    // Map elements do not move when the table grows, so the returned pointer survives later calls;
    // a rebuild overwrites the same record in place.
    GameProgram& entry = programs_[shader];
    if (entry.version == shader->Version()) return entry.program ? &entry : nullptr;
    entry = GameProgram{};
    // Set before the build, so a failed build is remembered under this version and the check above
    // returns null without compiling again.
    entry.version = shader->Version();
    auto program = std::make_unique<ShaderProgram>();
    const ShaderProgramSource& source = *shader->Program();
    // A program that does not build stays null for this record: logged once, then skipped.
    if (!program->Build(shader->Name(), source.vertex, source.fragment, profile_)) return nullptr;
    entry.model = program->Location("uModel");
    entry.viewProjection = program->Location("uViewProjection");
    entry.normalMatrix = program->Location("uNormalMatrix");
    entry.cameraPosition = program->Location("uCameraPosition");
    entry.time = program->Location("uTime");
    int unit = 0;
    for (const ShaderProperty& p : shader->Properties()) {
        GameProgram::Slot slot;
        slot.id = Shader::PropertyToID(p.name);
        slot.type = p.type;
        slot.location = program->Location(p.name.c_str());
        if (p.type == ShaderPropertyType::Texture) {
            slot.stLocation = program->Location((p.name + "_ST").c_str());
            // Units count textures only: properties ordered colour, texture, float, texture get
            // units 0 and 1 for the two textures.
            slot.unit = unit++;
        }
        entry.slots.push_back(slot);
    }
    entry.program = std::move(program);
    return &entry;
}

void GamePrograms::ReportUnknown(const Shader& shader, const Material& material) {
    // Materials come and go (every renderer's own copy is one); forgetting them all now and then
    // only costs a re-check, and what was logged stays logged.
    if (checked_.size() > 1024) checked_.clear();
    auto [it, added] = checked_.try_emplace(&material, material.Version());
    if (!added && it->second == material.Version()) return;
    it->second = material.Version();
    for (int id : material.SetPropertyIds()) {
        // The order matters: a pair enters reported_ only after the shader is found to lack the
        // property, so declared properties never fill the set.
        if (shader.FindProperty(id) != nullptr || !reported_.emplace(&shader, id).second) continue;
        Log::Warning("[backend] material property unknown to its shader: " + material.Name() + " " +
                     Shader::IDToName(id) + " (" + shader.Name() + " does not declare it; not drawn)");
    }
}

void GamePrograms::Use(GameProgram& p, const Shader& shader, const Material* material, const Matrix4x4& model,
                       const Matrix4x4& viewProjection, const Vector3& eye, unsigned mainTexture) {
    p.program->Use();
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // gives normals a factor of (0.5, 1, 1).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(eye));
    glUniform1f(p.time, Time::TimeSinceStart());
    if (material != nullptr) ReportUnknown(shader, *material);
    bool firstTexture = true;
    for (const GameProgram::Slot& slot : p.slots) {
        if (slot.type == ShaderPropertyType::Texture) {
            unsigned name = 0;
            if (firstTexture && mainTexture != 0) {
                name = mainTexture;
            } else {
                name = textureName(material != nullptr ? material->GetTexture(slot.id) : nullptr);
            }
            // Cleared after the first texture property even when mainTexture is 0, so the override
            // can never land on a later one.
            firstTexture = false;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot.unit));
            glBindTexture(GL_TEXTURE_2D, name);
            glUniform1i(slot.location, slot.unit);
            const Vector2 scale = material != nullptr ? material->GetTextureScale(slot.id) : Vector2(1.0f);
            const Vector2 offset = material != nullptr ? material->GetTextureOffset(slot.id) : Vector2(0.0f);
            glUniform4f(slot.stLocation, scale.x, scale.y, offset.x, offset.y);
            continue;
        }
        if (slot.location < 0) continue;
        const ShaderProperty* declared = shader.FindProperty(slot.id);
        // The slots must come from this same shader: without a material, the declared default is
        // read with no null check.
        const Vector4 v = material != nullptr ? material->GetVector(slot.id) : declared->defaultValue;
        switch (slot.type) {
            case ShaderPropertyType::Float: glUniform1f(slot.location, v.x); break;
            case ShaderPropertyType::Int: glUniform1i(slot.location, static_cast<int>(v.x)); break;
            default: glUniform4f(slot.location, v.x, v.y, v.z, v.w); break;
        }
    }
    // Leaves unit 0 active, so a later bind that selects no unit does not hit the last slot's
    // unit.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::backend::internal
