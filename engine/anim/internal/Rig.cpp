/*
 * Blends sampled animation clips into one pose and writes that pose to the object tree under a
 * root. Curve bindings are turned into channel indices the first time a clip is added, and the
 * later steps work on flat arrays indexed by channel. The expected order is BeginPose, then for
 * each layer BeginLayer, some Add calls and EndLayer, and finally Apply. Add averages clips within
 * a layer, EndLayer mixes the layer over the pose built so far, and nothing reaches the objects
 * before Apply. Channels that are parts of one vector, rotation or colour share a group, so that
 * Apply can write them together.
 */
#include "engine/anim/internal/Rig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Renderer.h"

namespace engine::anim_detail {

namespace {

// Number fields are written through their declared readers; they never hold references.
class NumberReader final : public FieldReader {
public:
    // Required by the FieldReader interface; it refuses with an error, as a number field has
    // nothing to resolve.
    Object* ResolveReference(const nlohmann::json&, std::string& error) override {
        error = "not a number field";
        return nullptr;
    }
    std::shared_ptr<Asset> LoadAsset(const std::string&, const std::string&, std::string& error) override {
        error = "not a number field";
        return nullptr;
    }
};

// "x" -> 0 ... "w" / "a" -> 3; -1 when not a component name.
int ComponentIndex(const std::string& s) {
    // Colour letters share the indices of the vector letters, so "localPosition.r" means the same
    // as "localPosition.x". The whole string must match: "xy" gives -1.
    if (s == "x" || s == "r") return 0;
    if (s == "y" || s == "g") return 1;
    if (s == "z" || s == "b") return 2;
    if (s == "w" || s == "a") return 3;
    return -1;
}

// Splits at the last dot, so "localPosition.x" gives head "localPosition" and component 0. On
// failure head keeps its old value but component may already be -1, so both count only when this
// returns true.
bool SplitLast(const std::string& s, std::string& head, int& component) {
    const auto dot = s.rfind('.');
    if (dot == std::string::npos) return false;
    component = ComponentIndex(s.substr(dot + 1));
    if (component < 0) return false;
    head = s.substr(0, dot);
    return true;
}

bool IsTransformProp(Prop p) { return p == Prop::Position || p == Prop::Rotation || p == Prop::Euler || p == Prop::Scale; }

}  // namespace

Rig::Rig(GameObject& root) : root_(&root) {}

// Channel indices are held by the key map, the clip cache and the groups, so these must be emptied
// together with the channels. Bindings are then looked up afresh as clips are added, which also
// gives those that failed before another try.
void Rig::Rebind() {
    channels_.clear();
    groups_.clear();
    byKey_.clear();
    clips_.clear();
    layerValue_.clear();
    layerWeight_.clear();
    poseValue_.clear();
    poseSet_.clear();
    touched_.clear();
}

// Finds or creates the group for one property of one target. It hands out an index, not a pointer,
// because a later push_back may move the groups. The property id keeps two colours of the same
// material apart.
int Rig::GroupFor(Prop prop, Component* target, int propertyId) {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].prop == prop && groups_[i].target.Get() == target && groups_[i].propertyId == propertyId) {
            return static_cast<int>(i);
        }
    }
    Group g;
    g.prop = prop;
    g.target = target;
    g.propertyId = propertyId;
    groups_.push_back(g);
    return static_cast<int>(groups_.size()) - 1;
}

int Rig::Resolve(const CurveBinding& b) {
    // The unit separator keeps the three parts distinct; plain joining would give path "a" with
    // type "bc" the same key as path "ab" with type "c".
    const std::string key = b.path + '\x1f' + b.type + '\x1f' + b.property;
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    int result = -1;
    GameObject* root = root_.Get();
    // Paths are relative to the root, and an empty path means the root itself. A lost root or an
    // unknown path leaves the result at -1.
    Transform* t = root == nullptr ? nullptr : (b.path.empty() ? &root->GetTransform() : root->GetTransform().Find(b.path));
    if (t != nullptr) {
        GameObject& go = t->GetGameObject();
        Channel ch;
        ch.object = &go;
        bool ok = false;
        std::string head;
        int component = 0;
        if (b.type == "GameObject") {
            if (b.property == "active") {
                ch.prop = Prop::Active;
                ok = true;
            }
        } else if (b.type == "Transform" || b.type == "RectTransform") {
            if (SplitLast(b.property, head, component)) {
                ch.target = t;
                ch.component = component;
                // Three-part properties refuse component 3, while localRotation takes all four.
                // The component later indexes a vector of that size.
                if (head == "localPosition" && component < 3) ch.prop = Prop::Position, ok = true;
                if (head == "localRotation") ch.prop = Prop::Rotation, ok = true;
                if (head == "localEulerAngles" && component < 3) ch.prop = Prop::Euler, ok = true;
                if (head == "localScale" && component < 3) ch.prop = Prop::Scale, ok = true;
            }
        } else if (const TypeInfo* type = TypeRegistry::Find(b.type)) {
            Component* c = go.GetComponent(*type);
            if (c != nullptr) {
                ch.target = c;
                auto* renderer = dynamic_cast<Renderer*>(c);
                if (b.property == "enabled") {
                    ch.prop = Prop::Enabled;
                    ok = true;
                } else if (renderer != nullptr && b.property.rfind("material.", 0) == 0) {
                    // Skips the 9 characters of "material.". What is left decides the kind:
                    // "_Color.r" splits into colour "_Color" with component 0, while a name
                    // without a component suffix becomes a single float.
                    const std::string rest = b.property.substr(9);
                    if (SplitLast(rest, head, component)) {
                        ch.prop = Prop::MaterialColor;
                        ch.component = component;
                        ch.propertyId = Shader::PropertyToID(head);
                    } else {
                        ch.prop = Prop::MaterialFloat;
                        ch.propertyId = Shader::PropertyToID(rest);
                    }
                    ok = true;
                } else if (dynamic_cast<SpriteRenderer*>(c) != nullptr && SplitLast(b.property, head, component) &&
                           head == "color") {
                    ch.prop = Prop::SpriteColor;
                    ch.component = component;
                    ok = true;
                } else if (const FieldInfo* f = type->FindField(b.property); f && f->typeName == "number") {
                    ch.prop = Prop::Field;
                    ch.field = f;
                    ok = true;
                }
            }
        }
        if (ok) {
            // Only values made of several components need a group; the others are written one by
            // one in Apply.
            if (IsTransformProp(ch.prop) || ch.prop == Prop::MaterialColor || ch.prop == Prop::SpriteColor) {
                ch.group = GroupFor(ch.prop, ch.target.Get(), ch.propertyId);
            }
            // The index is taken before the push, and the four arrays below grow by one entry each
            // so that the same index fits them all.
            result = static_cast<int>(channels_.size());
            channels_.push_back(ch);
            if (ch.group >= 0) groups_[static_cast<std::size_t>(ch.group)].channels[ch.component] = result;
            layerValue_.push_back(0.0f);
            layerWeight_.push_back(0.0f);
            poseValue_.push_back(0.0f);
            poseSet_.push_back(0);
        }
    }
    // Failures are stored too, as -1, so a binding that matches nothing costs one search and not
    // one per frame. An object or component added later is therefore not found until Rebind.
    byKey_.emplace(key, result);
    return result;
}

// Returns one channel index per curve, in curve order, with -1 for curves that bind to nothing.
// The list is rebuilt when the clip's version or curve count changes; the count also catches a
// new, still empty entry for a clip that has curves.
const std::vector<int>& Rig::ChannelsOf(const AnimationClip& clip) {
    ClipCache& cache = clips_[&clip];
    if (cache.version != clip.Version() || cache.channels.size() != clip.Curves().size()) {
        cache.version = clip.Version();
        cache.channels.clear();
        for (const auto& c : clip.Curves()) cache.channels.push_back(Resolve(c.binding));
    }
    return cache.channels;
}

// Clears the flags of the channels set in the last pose only, not the whole array. The old pose
// values stay behind, but they are read only where the flag is set.
void Rig::BeginPose() {
    for (int ch : touched_) poseSet_[static_cast<std::size_t>(ch)] = 0;
    touched_.clear();
}

// Nothing to prepare: EndLayer leaves the layer weights at zero and the touched list empty.
void Rig::BeginLayer() {}

// Samples the clip and folds it into the layer as a running weighted average, so weights need not
// add up to 1. Value 2 at weight 0.25 followed by 6 at 0.75 gives (0.5 + 4.5) / 1 = 5. A weight of
// zero or less is ignored, which also keeps the divisor above zero.
void Rig::Add(const AnimationClip& clip, float time, float weight) {
    if (weight <= 0.0f) return;
    const std::vector<int>& map = ChannelsOf(clip);
    const auto& curves = clip.Curves();
    for (std::size_t i = 0; i < map.size(); ++i) {
        const int ch = map[i];
        if (ch < 0) continue;
        const auto c = static_cast<std::size_t>(ch);
        const float v = curves[i].curve.Evaluate(time);
        const float w0 = layerWeight_[c];
        // Zero weight means first use in this layer, so each channel enters the list once.
        if (w0 <= 0.0f) layerTouched_.push_back(ch);
        layerValue_[c] = w0 <= 0.0f ? v : (layerValue_[c] * w0 + v * weight) / (w0 + weight);
        layerWeight_[c] = w0 + weight;
    }
}

// Moves the pose towards the layer's result by layerWeight: a pose value of 10 and a layer value
// of 20 at weight 0.25 give 12.5. Layers therefore have to be ended from bottom to top.
void Rig::EndLayer(float layerWeight) {
    for (int channel : layerTouched_) {
        const auto c = static_cast<std::size_t>(channel);
        // Resetting the weight makes the next layer's first Add replace the old value instead of
        // averaging with it.
        layerWeight_[c] = 0.0f;
        const float value = layerValue_[c];
        if (poseSet_[c]) {
            poseValue_[c] += (value - poseValue_[c]) * layerWeight;
        } else {
            // The first layer to reach a channel has no pose beneath it, so it blends from what
            // the object shows now. At full weight that value would cancel out, and the read is
            // skipped.
            const float base = layerWeight >= 1.0f ? value : ReadCurrent(static_cast<int>(c));
            poseValue_[c] = base + (value - base) * layerWeight;
            poseSet_[c] = 1;
            touched_.push_back(static_cast<int>(c));
        }
    }
    layerTouched_.clear();
}

// Gives the object's present value as one float, with switches as 1 or 0. A target that is gone
// reads as 0. The Transform casts rely on Resolve giving these props to Transform targets only.
float Rig::ReadCurrent(int channel) const {
    const Channel& ch = channels_[static_cast<std::size_t>(channel)];
    Component* target = ch.target.Get();
    switch (ch.prop) {
        case Prop::Position:
            return target ? static_cast<Transform*>(target)->LocalPosition()[ch.component] : 0.0f;
        case Prop::Rotation: {
            if (!target) return 0.0f;
            const Quaternion q = static_cast<Transform*>(target)->LocalRotation();
            // Picked by name because the index order of a glm quaternion depends on how glm is
            // configured.
            return ch.component == 0 ? q.x : ch.component == 1 ? q.y : ch.component == 2 ? q.z : q.w;
        }
        case Prop::Euler:
            return target ? static_cast<Transform*>(target)->LocalEulerAngles()[ch.component] : 0.0f;
        case Prop::Scale:
            return target ? static_cast<Transform*>(target)->LocalScale()[ch.component] : 0.0f;
        case Prop::Active: {
            const GameObject* go = ch.object.Get();
            return go && go->ActiveSelf() ? 1.0f : 0.0f;
        }
        case Prop::Enabled:
            return target && target->Enabled() ? 1.0f : 0.0f;
        case Prop::MaterialFloat:
        case Prop::MaterialColor: {
            auto* r = dynamic_cast<Renderer*>(target);
            const auto m = r ? r->GetSharedMaterial() : nullptr;
            if (!m) return 0.0f;
            if (ch.prop == Prop::MaterialFloat) return m->GetFloat(ch.propertyId);
            return m->GetColor(ch.propertyId).ToVector()[ch.component];
        }
        case Prop::SpriteColor: {
            auto* s = dynamic_cast<SpriteRenderer*>(target);
            return s ? s->GetColor().ToVector()[ch.component] : 0.0f;
        }
        case Prop::Field:
            return 0.0f;
    }
    return 0.0f;
}

// Works in two passes: single values are written at once and grouped channels only mark their
// group, then each marked group is written once. This way a position with three animated axes
// causes one setter call, not three.
void Rig::Apply() {
    std::vector<unsigned char>& dirty = dirtyGroups_;
    dirty.assign(groups_.size(), 0);
    for (int chIndex : touched_) {
        const Channel& ch = channels_[static_cast<std::size_t>(chIndex)];
        const float v = poseValue_[static_cast<std::size_t>(chIndex)];
        if (ch.group >= 0) {
            dirty[static_cast<std::size_t>(ch.group)] = 1;
            continue;
        }
        switch (ch.prop) {
            case Prop::Active:
                if (GameObject* go = ch.object.Get()) {
                    // Blended switches turn on above one half: 0.6 is on, exactly 0.5 is off. The
                    // setter is called only when the state changes.
                    const bool on = v > 0.5f;
                    if (go->ActiveSelf() != on) go->SetActive(on);
                }
                break;
            case Prop::Enabled:
                if (Component* c = ch.target.Get()) {
                    const bool on = v > 0.5f;
                    if (c->Enabled() != on) c->SetEnabled(on);
                }
                break;
            case Prop::MaterialFloat:
                if (auto* r = dynamic_cast<Renderer*>(ch.target.Get())) {
                    if (auto m = r->GetMaterial()) m->SetFloat(ch.propertyId, v);
                }
                break;
            case Prop::Field:
                if (Component* c = ch.target.Get()) {
                    NumberReader reader;
                    std::string error;
                    ch.field->read(*c, nlohmann::json(v), reader, error);
                    c->OnFieldAnimated();
                }
                break;
            default:
                break;
        }
    }
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (!dirty[g]) continue;
        const Group& group = groups_[g];
        Component* target = group.target.Get();
        if (target == nullptr) continue;
        // Takes the pose value if the component was set in this pose, otherwise the current one.
        // With only x animated to 5, an object at (1, 2, 3) ends up at (5, 2, 3).
        auto value = [&](int component, float current) {
            const int ch = group.channels[component];
            return ch >= 0 && poseSet_[static_cast<std::size_t>(ch)] ? poseValue_[static_cast<std::size_t>(ch)] : current;
        };
        auto animated = [&](int component) {
            const int ch = group.channels[component];
            return ch >= 0 && poseSet_[static_cast<std::size_t>(ch)] != 0;
        };
        switch (group.prop) {
            case Prop::Position: {
                auto* t = static_cast<Transform*>(target);
                const Vector3 p = t->LocalPosition();
                t->SetLocalPosition({value(0, p.x), value(1, p.y), value(2, p.z)});
                break;
            }
            case Prop::Scale: {
                auto* t = static_cast<Transform*>(target);
                const Vector3 s = t->LocalScale();
                t->SetLocalScale({value(0, s.x), value(1, s.y), value(2, s.z)});
                break;
            }
            case Prop::Euler: {
                auto* t = static_cast<Transform*>(target);
                // Reading Euler angles back out of the rotation is costly: skip it when every axis is animated.
                const bool all = animated(0) && animated(1) && animated(2);
                // The zeros are placeholders that never reach the setter, since value() then uses
                // the pose for all three axes.
                const Vector3 e = all ? Vector3(0.0f) : t->LocalEulerAngles();
                t->SetLocalEulerAngles({value(0, e.x), value(1, e.y), value(2, e.z)});
                break;
            }
            case Prop::Rotation: {
                auto* t = static_cast<Transform*>(target);
                const Quaternion q = t->LocalRotation();
                // The constructor takes w first, hence component 3 in front.
                Quaternion r(value(3, q.w), value(0, q.x), value(1, q.y), value(2, q.z));
                // Components are blended separately, which shortens the quaternion: halfway
                // between w = 1 and x = 1 lies (0.5, 0, 0, 0.5) with length 0.707, so it is scaled
                // back to 1. Opposite quaternions can cancel to almost zero, where dividing would
                // fail, and identity is used.
                const float len = glm::length(r);
                t->SetLocalRotation(len > 1e-9f ? r / len : QuaternionIdentity());
                break;
            }
            case Prop::MaterialColor: {
                auto* r = dynamic_cast<Renderer*>(target);
                auto m = r ? r->GetMaterial() : nullptr;
                if (!m) break;
                const Color c = m->GetColor(group.propertyId);
                // Channels without a curve keep the material's colour, so a fade that animates
                // only alpha leaves red, green and blue as they are.
                m->SetColor(group.propertyId, Color(value(0, c.r), value(1, c.g), value(2, c.b), value(3, c.a)));
                break;
            }
            case Prop::SpriteColor: {
                auto* s = dynamic_cast<SpriteRenderer*>(target);
                if (!s) break;
                const Color c = s->GetColor();
                s->SetColor(Color(value(0, c.r), value(1, c.g), value(2, c.b), value(3, c.a)));
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace engine::anim_detail
