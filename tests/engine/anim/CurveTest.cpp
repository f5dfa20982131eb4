/*
 * Tests animation curves, colour gradients, layer masks and the reading of all three from JSON.
 * The cases build a value, ask it for results that can be worked out by hand, and allow a small
 * tolerance where interpolation may round. Layer names are set through static calls and outlive a
 * single mask, so that test resets them at both ends. The last test goes through a small
 * component: a declared field is found by name, fed parsed JSON, then checked by evaluating it, or
 * by the error text when the JSON is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Curve.h"
#include "engine/core/TypeImpl.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, HermitePiecesFollowTheirTangents) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    for (float t : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) EXPECT_NEAR(line.Evaluate(t), 2.0f * t, 1e-5f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // With flat tangents the piece is 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // A steep start overshoots the straight line early on.
    const AnimationCurve fast({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 0, 0)});
    // Slope 3 at the start gives 3 * 0.140625 + 0.15625 = 0.578 here, where the straight line
    // would give 0.25.
    EXPECT_GT(fast.Evaluate(0.25f), 0.5f);
    // An infinite tangent holds the earlier key's value until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    // A lone key has no piece to interpolate, so its value is returned even for a time before it.
    EXPECT_EQ(AnimationCurve({Keyframe(2, 7)}).Evaluate(-1.0f), 7.0f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    struct Case {
        CurveWrapMode mode;
        float time;
        float expected;
    };
    // Loop repeats the 0..1 range, so -0.25 lands on 0.75. PingPong has a period of 2: 1.25 is
    // mirrored to 2 - 1.25 = 0.75, and 2.5 is 0.5 into the next forward pass.
    const Case cases[] = {
        {CurveWrapMode::Clamp, -0.25f, 0.0f},   {CurveWrapMode::Clamp, 1.25f, 1.0f},
        {CurveWrapMode::Loop, 1.25f, 0.25f},    {CurveWrapMode::Loop, -0.25f, 0.75f},
        {CurveWrapMode::PingPong, 1.25f, 0.75f}, {CurveWrapMode::PingPong, 2.5f, 0.5f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve.preWrapMode = curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(AnimationCurveTest, KeysStaySortedThroughEdits) {
    AnimationCurve c({Keyframe(1, 10), Keyframe(0, 0), Keyframe(1, 20)});
    ASSERT_EQ(c.Length(), 2);
    EXPECT_EQ(c.Keys()[1].value, 20.0f);  // the last of equal times wins
    // AddKey returns the index where the key lands, or -1 when a key already has that time.
    EXPECT_EQ(c.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(c.AddKey(0.5f, 6.0f), -1);
    // Moving the key from 0.5 past the one at 1 re-sorts the list, so its index becomes 2.
    EXPECT_EQ(c.MoveKey(1, Keyframe(2.0f, 30.0f)), 2);
    c.RemoveKey(0);
    EXPECT_EQ(c.StartTime(), 1.0f);
    EXPECT_EQ(c.EndTime(), 2.0f);
}

TEST(GradientTest, ColourAndAlphaKeysBlendOrStep) {
    Gradient g({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    const Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.a, 0.0f, 1e-6f);
    // Alpha has its own key times: it falls from 1 to 0 by time 0.5, so it is halfway down at
    // 0.25.
    EXPECT_NEAR(g.Evaluate(0.25f).a, 0.5f, 1e-6f);
    EXPECT_EQ(g.Evaluate(-3.0f), Color(1, 0, 0, 1));
    g.mode = GradientMode::Fixed;
    // Fixed takes the next key instead of blending: at 0.25 that is blue at 1.0 and alpha 0 at
    // 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 0));
    // Keys are readable by index and replaceable.
    std::vector<GradientColorKey> keys = g.ColorKeys();
    keys[0].color = Color::Green();
    g.SetColorKeys(keys);
    EXPECT_EQ(g.ColorKeys()[0].color, Color::Green());
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

TEST(LayerMaskTest, BuiltInAndGameLayerNames) {
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::NameToLayer("Rings"), -1);
    LayerMask::SetLayerName(8, "Rings");
    EXPECT_EQ(LayerMask::NameToLayer("Rings"), 8);
    // An unknown name adds no bit; the known ones still count.
    const LayerMask mask = LayerMask::GetMask({"Default", "Rings", "Nope"});
    EXPECT_EQ(mask.value, (1u << 0) | (1u << 8));
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(5));
    EXPECT_FALSE(mask.Contains(40));
    LayerMask::ResetLayerNames();
}

class CurveHolder : public Component {
    ENGINE_COMPONENT(CurveHolder)
public:
    AnimationCurve curve;
    Gradient gradient;
    LayerMask mask;
    static void DeclareFields(FieldList<CurveHolder>& f) {
        f.Add("curve", &CurveHolder::curve).Add("gradient", &CurveHolder::gradient).Add("mask", &CurveHolder::mask);
    }
};
ENGINE_DEFINE_COMPONENT(CurveHolder, Component)

class NoReferences : public FieldReader {
public:
    Object* ResolveReference(const nlohmann::json&, std::string&) override { return nullptr; }
    std::shared_ptr<Asset> LoadAsset(const std::string&, const std::string&, std::string&) override { return nullptr; }
};

TEST(CurveFieldsTest, TemplatesReadCurvesGradientsAndMasks) {
    CurveHolder holder;
    NoReferences reader;
    std::string error;
    // The field name must be one that DeclareFields adds, as the lookup result is used unchecked.
    // The error is cleared first so its text belongs to this read alone.
    auto read = [&](const char* field, const char* json) {
        error.clear();
        return CurveHolder::StaticType().FindField(field)->read(holder, nlohmann::json::parse(json), reader, error);
    };
    ASSERT_TRUE(read("curve", R"({"keys": [[0, 0, 2, 2], [1, 2, 2, 2]], "postWrapMode": "Loop"})"));
    // Time 1.5 loops back to 0.5, and the line of slope 2 gives 1.0 there.
    EXPECT_NEAR(holder.curve.Evaluate(1.5f), 1.0f, 1e-5f);
    ASSERT_TRUE(read("gradient", R"({"colorKeys": [{"color": "#FF0000", "time": 0}, {"color": [0, 0, 1], "time": 1}],
                                     "alphaKeys": [{"alpha": 0.5, "time": 0}], "mode": "Fixed"})"));
    EXPECT_EQ(holder.gradient.ColorKeys().size(), 2u);
    EXPECT_EQ(holder.gradient.mode, GradientMode::Fixed);
    EXPECT_EQ(holder.gradient.Evaluate(0.0f).a, 0.5f);
    ASSERT_TRUE(read("mask", R"(["Default", "UI"])"));
    EXPECT_EQ(holder.mask.value, (1u << 0) | (1u << 5));
    // A plain number is taken as the bits themselves, and -1 has them all set.
    ASSERT_TRUE(read("mask", "-1"));
    EXPECT_EQ(holder.mask, LayerMask::Everything());

    struct Bad {
        const char* field;
        const char* json;
        const char* fragment;
    };
    const Bad bad[] = {
        {"curve", R"([[0, 1, 2]])", "curve key 0"},
        {"curve", R"({"points": []})", "keys"},
        {"gradient", R"({"colorKeys": [{"color": "red", "time": 0}]})", "colour key 0"},
        {"mask", R"(["NoSuchLayer"])", "unknown layer"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(read(b.field, b.json)) << b.json;
        EXPECT_NE(error.find(b.fragment), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
