#pragma once
// Binds clip curves to the properties of one object tree and blends poses into them.
// Private to engine/anim: no stability promise.
//
// A pose is built per update: BeginPose, then for each layer BeginLayer, Add(clip, time, weight)
// for each playing clip, EndLayer(layerWeight); then Apply writes every channel that some clip
// animated. Inside a layer, clips sharing a channel are averaged by weight; a layer replaces the
// layers below by its weight (blending with the current value where nothing lower wrote).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace engine::anim_detail {

enum class Prop : std::uint8_t {
    Position,  // + component 0..2
    Rotation,  // + component 0..3
    Euler,     // + component 0..2
    Scale,     // + component 0..2
    Active,
    Enabled,
    MaterialFloat,
    MaterialColor,  // + component 0..3
    SpriteColor,    // + component 0..3
    Field,
};

class Rig {
public:
    explicit Rig(GameObject& root);

    // The channel of each curve of the clip (-1 where the binding finds nothing), cached.
    const std::vector<int>& ChannelsOf(const AnimationClip& clip);

    void BeginPose();
    void BeginLayer();
    void Add(const AnimationClip& clip, float time, float weight);
    void EndLayer(float layerWeight);
    void Apply();

    // Forgets every binding (after the tree changed).
    void Rebind();
    int ChannelCount() const { return static_cast<int>(channels_.size()); }

private:
    struct Channel {
        Prop prop = Prop::Position;
        int component = 0;
        Ref<GameObject> object;
        Ref<Component> target;
        int propertyId = 0;
        const FieldInfo* field = nullptr;
        // Index of the group that writes several channels together (transforms, colours).
        int group = -1;
    };
    struct Group {
        Prop prop;
        Ref<Component> target;
        int propertyId = 0;
        int channels[4] = {-1, -1, -1, -1};
    };
    struct ClipCache {
        std::uint64_t version = 0;
        std::vector<int> channels;
    };

    int Resolve(const CurveBinding& binding);
    int GroupFor(Prop prop, Component* target, int propertyId);
    float ReadCurrent(int channel) const;

    Ref<GameObject> root_;
    std::vector<Channel> channels_;
    std::vector<Group> groups_;
    std::unordered_map<std::string, int> byKey_;
    std::unordered_map<const AnimationClip*, ClipCache> clips_;
    // The pose being built: value and weight per channel, for the layer and the whole pose.
    std::vector<float> layerValue_, layerWeight_, poseValue_;
    std::vector<unsigned char> poseSet_;
    std::vector<int> touched_;
    std::vector<int> layerTouched_;
    std::vector<unsigned char> dirtyGroups_;
};

}  // namespace engine::anim_detail
