// Ring meshes by kind: segments, counts, radii, texture profiles, moving shapes and bad rows.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/ObjectPool.h"
#include "src/gameplay/SceneObjectSpawner.h"
#include "src/gameplay/rings/ArcRing.h"
#include "src/gameplay/rings/MovingRings.h"
#include "src/gameplay/rings/PickupRings.h"
#include "src/gameplay/rings/RingStrings.h"
#include "src/gameplay/rings/ScrewRing.h"
#include "src/gameplay/rings/SurfaceRings.h"
#include "tests/src/gameplay/rings/RingsFixture.h"

namespace gameplay::rings {
namespace {

using testing::AllFinite;
using testing::MakeRow;
using testing::RowSpec;

// Checks meshes by reading back vertices, indices and texture coordinates from rings bound to
// small hand-made rows, so a change to a ring's geometry shows up as a changed number. The two
// helpers give the highest index used and a vertex's distance from the axis.
class RingMeshTest : public testing::RingsFixture {
protected:
    static std::uint32_t MaxIndex(const engine::Mesh& mesh) {
        const auto& idx = mesh.Indices();
        // An empty list gives 0, since there is no largest element to dereference.
        return idx.empty() ? 0 : *std::max_element(idx.begin(), idx.end());
    }
    // Leaves z out, so the depth of helices and wall strips does not count towards the radius.
    static float Radius(const engine::Vector3& v) { return std::hypot(v.x, v.y); }
};

TEST_F(RingMeshTest, ArcWidthGivesSegmentsCountsAndRadii) {
    struct Case {
        float width;
        int segments;
        float stepDegrees;
    };
    // One segment for each full 3 degrees, and the step is then stretched to fill the width: 100
    // gives 33 segments of 3.03 degrees, not 33 of 3 with a gap at the end. A width of 2 gives no
    // segment, and the step must be 0 and not a division by zero.
    const Case cases[] = {{360, 120, 3.0f}, {100, 33, 100.0f / 33.0f}, {10, 3, 10.0f / 3.0f}, {2, 0, 0.0f}};
    for (const Case& c : cases) {
        ArcRing* ring = MakeRing<ArcRing>(MakeRow({1, 45, c.width, 10}));
        const auto mesh = ring->meshFilter->GetMesh();
        EXPECT_EQ(ring->segmentCount, c.segments) << c.width;
        EXPECT_NEAR(ring->segmentStep * 180.0f / 3.14159265f, c.stepDegrees, 1e-4f) << c.width;
        // An inner and an outer vertex for each step plus a closing pair: 33 segments give 68
        // vertices and, at two triangles each, 198 indices. A ring without segments still has its
        // first pair, which is why the radii can be checked for it too.
        EXPECT_EQ(mesh->VertexCount(), 2 * c.segments + 2) << c.width;
        EXPECT_EQ(mesh->Indices().size(), static_cast<std::size_t>(6 * c.segments)) << c.width;
        EXPECT_NEAR(Radius(mesh->Vertices()[0]), 0.58f, 1e-5f);
        EXPECT_NEAR(Radius(mesh->Vertices()[1]), 1.0f, 1e-5f);
        EXPECT_EQ(mesh->Vertices()[0].z, 0.0f) << "the band is flat";
        // Without segments there is only the starting pair, so there is no far edge to compare.
        if (c.segments > 0) {
            // The last step closes the arc at the far edge.
            const engine::Vector3 last = mesh->Vertices()[2 * c.segments + 1];
            // The arc is centred on its middle angle: 45 and a width of 100 end at 95 degrees.
            const float end = (45.0f + c.width / 2.0f) * 3.14159265f / 180.0f;
            EXPECT_NEAR(last.x, std::cos(end), 1e-4f);
            EXPECT_NEAR(last.y, std::sin(end), 1e-4f);
            EXPECT_LT(MaxIndex(*mesh), static_cast<std::uint32_t>(mesh->VertexCount()));
        }
    }
}

TEST_F(RingMeshTest, ArcTextureTakesTheColourBandAndTheHighlightProfile) {
    // The last two values of the row are its time, 10, and its colour, 2. Each colour takes a
    // quarter of the atlas, so colour 2 runs from 0.5 to 0.75, inner edge to outer edge.
    ArcRing* full = MakeRing<ArcRing>(MakeRow({1, 0, 360, 10, 10, 2}));
    for (const auto& uv : full->meshFilter->GetMesh()->Uv()) EXPECT_FLOAT_EQ(uv.x, 0.5f);
    EXPECT_FLOAT_EQ(full->meshFilter->GetMesh()->Uv()[0].y, 0.5f) << "colour 2 starts half way up the atlas";
    EXPECT_FLOAT_EQ(full->meshFilter->GetMesh()->Uv()[1].y, 0.75f);

    // The highlight rises from both ends to the middle: under 180 degrees over half the arc on
    // each side (150: slope 150/360 * 3.5 * 0.78 across 50 segments), from 180 over a fifth (240:
    // slope 240/360 * 3.5 across 80); the rest sits at 0.5. Worked by hand.
    struct Case {
        float width;
        int segments;
        int vertex;
        float u;
    };
    // For 150 degrees the slope is 1.1375: vertex 10 of 50 gives 0.2 x 1.1375 = 0.2275, and vertex
    // 40 mirrors it. Vertex 25 is the exact middle and belongs to neither slope, so it falls to
    // 0.5 between two vertices at 0.546. For 240 the slope is 2.3333 and ends before vertex 16, a
    // fifth of 80.
    const Case cases[] = {{150, 50, 0, 0.0f},    {150, 50, 10, 0.2275f}, {150, 50, 24, 0.546f},
                          {150, 50, 25, 0.5f},   {150, 50, 26, 0.546f},  {150, 50, 40, 0.2275f},
                          {150, 50, 50, 0.0f},   {240, 80, 0, 0.0f},     {240, 80, 10, 0.291667f},
                          {240, 80, 15, 0.4375f}, {240, 80, 16, 0.5f},   {240, 80, 64, 0.5f},
                          {240, 80, 70, 0.291667f}, {240, 80, 80, 0.0f}};
    for (const Case& c : cases) {
        ArcRing* ring = MakeRing<ArcRing>(MakeRow({1, 0, c.width, 10}));
        ASSERT_EQ(ring->segmentCount, c.segments);
        const auto& uv = ring->meshFilter->GetMesh()->Uv();
        // The case counts steps along the arc. Each step has two mesh vertices, inner then outer,
        // hence the doubling.
        EXPECT_NEAR(uv[2 * c.vertex].x, c.u, 1e-5f) << c.width << " degrees, vertex " << c.vertex;
        EXPECT_EQ(uv[2 * c.vertex].x, uv[2 * c.vertex + 1].x) << "inner and outer edge alike";
    }
}

TEST_F(RingMeshTest, AShrinkingRebuildLeavesNoIndexPastTheVertices) {
    auto row = MakeRow({1, 0, 360, 10});
    ArcRing* ring = MakeRing<ArcRing>(row);
    // The row is changed in place and bound again to the same ring. The mesh shrinks from 242
    // vertices to 22, so indices kept from the full ring would point far past the end.
    row->AngleArea = 30;
    ring->SetRingData(row, row);
    const auto mesh = ring->meshFilter->GetMesh();
    EXPECT_EQ(mesh->VertexCount(), 22);
    EXPECT_LT(MaxIndex(*mesh), 22u);
}

TEST_F(RingMeshTest, SupplyRingRepeatsItsTexturePerDivision) {
    auto correct = MakeRow({8, 0, 60, 10});
    correct->CorrectDivNum = 3;
    correct->OtherDivNum = 2;
    auto copy = MakeRow({8, 120, 60, 10});
    copy->CorrectDivNum = 3;
    copy->OtherDivNum = 2;
    SupplyRing* own = MakeRing<SupplyRing>(correct);
    SupplyRing* other = engine::GameObject::Create("copy")->AddComponent<SupplyRing>();
    // Its own row is not the correct one, so it takes OtherDivNum, 2, where the first ring takes
    // CorrectDivNum, 3.
    other->SetRingData(copy, correct);
    const int n = own->segmentCount;
    ASSERT_EQ(n, 20);
    // The coordinate grows evenly along the arc up to the number of divisions, so half way, at
    // step 10 of 20, it is 1.5.
    EXPECT_FLOAT_EQ(own->meshFilter->GetMesh()->Uv()[2 * n].x, 3.0f);
    EXPECT_FLOAT_EQ(other->meshFilter->GetMesh()->Uv()[2 * n].x, 2.0f);
    EXPECT_FLOAT_EQ(own->meshFilter->GetMesh()->Uv()[2 * 10 + 1].x, 1.5f);
    EXPECT_NEAR(Radius(own->meshFilter->GetMesh()->Vertices()[0]), 0.55f, 1e-5f);
    EXPECT_EQ(own->meshRenderer()->GetSharedMaterial(), gamer->colors[2]);
}

TEST_F(RingMeshTest, ScrewIsAHelixAsDeepAsItsTurn) {
    ScrewRing* screw = MakeRing<ScrewRing>(MakeRow({4, 0, 360, 10}));
    const auto mesh = screw->meshFilter->GetMesh();
    const int n = screw->segmentCount;
    ASSERT_EQ(n, 120);
    // 120 segments of 0.0625 make one turn 7.5 deep.
    EXPECT_FLOAT_EQ(screw->zStep, 0.0625f) << "25 / 400 a segment";
    // Twice the count of a flat arc: a front band of 2n + 2 vertices, then a back copy of the same
    // size. The indices double likewise.
    EXPECT_EQ(mesh->VertexCount(), 4 * n + 4);
    EXPECT_EQ(mesh->Indices().size(), static_cast<std::size_t>(12 * n));
    // Step i is written at B = n - i: the deepest step comes first.
    EXPECT_NEAR(mesh->Vertices()[0].z, 7.5f, 1e-4f);
    EXPECT_NEAR(mesh->Vertices()[2 * n].z, 0.0f, 1e-6f);
    EXPECT_NEAR(Radius(mesh->Vertices()[0]), 1.0f, 1e-5f) << "outer point first";
    // 90 degrees are 30 segments, and 30 x 0.0625 = 1.875. One degree before the start wraps to
    // 359, which gives about 7.48.
    EXPECT_NEAR(screw->GetZvalueByAngle(screw->StartAngle + 90.0f), 1.875f, 1e-4f);
    EXPECT_NEAR(screw->GetZvalueByAngle(screw->StartAngle - 1.0f), 0.0625f * 359.0f / 3.0f, 1e-3f)
        << "just below the start is nearly a turn deep, not negative";
    const auto& uv = mesh->Uv();
    // The back copy begins right after the front's 2n + 2 vertices, so the two are compared at
    // that offset.
    for (int k = 0; k < 2 * n + 2; ++k) EXPECT_EQ(uv[k], uv[2 * n + 2 + k]) << "the back copy shows the front's texture";
    EXPECT_LT(MaxIndex(*mesh), static_cast<std::uint32_t>(mesh->VertexCount()));
}

TEST_F(RingMeshTest, AScrewWindsUpToFourTurnsAndNoFurther) {
    engine::LogCapture log;
    ScrewRing* four = MakeRing<ScrewRing>(MakeRow({4, 0, 1440, 10}));
    EXPECT_EQ(four->segmentCount, 480);
    EXPECT_NEAR(four->meshFilter->GetMesh()->Vertices()[0].z, 30.0f, 1e-3f) << "four turns of 7.5";
    EXPECT_FALSE(log.Contains(engine::LogChannel::Error, "ring width out of range"));

    // Five turns are cut to the limit of four, or 480 segments, and logged. The ring is still
    // built.
    ScrewRing* five = MakeRing<ScrewRing>(MakeRow({4, 0, 1800, 10}));
    EXPECT_EQ(five->segmentCount, 480);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "ring width out of range"));
    // Cleared so that the next match can only come from the flat arc, whose limit is a single
    // turn.
    log.Clear();
    ArcRing* arc = MakeRing<ArcRing>(MakeRow({1, 0, 400, 10}));
    EXPECT_EQ(arc->segmentCount, 120);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "ring width out of range"));
}

TEST_F(RingMeshTest, SurfaceRingsAreWideBandsAndStripsOfTheWall) {
    SurfaceStartRing* start = MakeRing<SurfaceStartRing>(MakeRow({11, 0, 90, 10}));
    EXPECT_NEAR(Radius(start->meshFilter->GetMesh()->Vertices()[0]), 0.58f * 2.2f, 1e-5f);
    EXPECT_NEAR(Radius(start->meshFilter->GetMesh()->Vertices()[1]), 1.75f, 1e-5f);

    engine::GameObject* obj = engine::GameObject::Create("strip");
    SurfacePartRing* strip = obj->AddComponent<SurfacePartRing>();
    // The strip's place in the wall has to be set before SetRingData, because the mesh is built
    // there from these values.
    strip->TotalPart = 2;
    strip->AddStartAngle = 30;
    strip->Index = 3;
    strip->TotalIndex = 13;
    strip->LastTotalInnerScrewValueZ = 4;
    strip->SetAddTime(500);
    strip->SetInner_AddAngle(-45);
    auto row = MakeRow({10, 0, 60, 10});
    strip->SetRingData(row, row);
    const auto mesh = strip->meshFilter->GetMesh();
    ASSERT_EQ(mesh->VertexCount(), 2 * 20 + 2);
    // The segment is 0.5 s × 25 = 12.5 deep; strip 3 runs from 0.3 to 0.4 of it.
    EXPECT_NEAR(mesh->Vertices()[1].z, 4.0f + 12.5f * 0.3f, 1e-4f);
    EXPECT_NEAR(mesh->Vertices()[0].z, 4.0f + 12.5f * 0.4f, 1e-4f);
    EXPECT_NEAR(Radius(mesh->Vertices()[0]), 1.7f, 1e-5f);
    // The arc starts at -30, half its width below the middle. The start angle adds 30, and the
    // twist of -45 counts by depth, three tenths of it here, which leaves -13.5 degrees.
    const float nearEdge = (-30.0f + 30.0f + 0.3f * -45.0f) * 3.14159265f / 180.0f;
    EXPECT_NEAR(mesh->Vertices()[1].x, 1.7f * std::cos(nearEdge), 1e-4f);
    // Counts back from 1 by a tenth for each strip over the total index, divided by the two parts:
    // 0.3 on the far edge and 0.35 on the near one.
    EXPECT_NEAR(mesh->Uv()[0].x, 1.0f - 0.1f * 14 / 2, 1e-5f);
    EXPECT_NEAR(mesh->Uv()[1].x, 1.0f - 0.1f * 13 / 2, 1e-5f);
    // One colour for each of the 42 vertices.
    EXPECT_EQ(mesh->Colors().size(), 42u);
    EXPECT_EQ(strip->meshRenderer()->GetSharedMaterial(), gamer->colors[3]);
}

TEST_F(RingMeshTest, DiamondCopiesTheSharedModelAndLeavesItAlone) {
    auto model = engine::Mesh::Create("diamond");
    model->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    model->SetUv({{0, 0}, {1, 0}, {0, 1}});
    model->SetTriangles({0, 1, 2});
    engine::GameObject* holder = engine::GameObject::Create("DiamondModel");
    auto* filter = holder->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(model);
    // Set before the rings are made, as they take their shape from this filter.
    gamer->diamondMesh = filter;

    DiamondRing* one = MakeRing<DiamondRing>(MakeRow({7, 90, 30, 10}));
    DiamondRing2* two = MakeRing<DiamondRing2>(MakeRow({13, 90, 30, 10}));
    // The shift to -0.03 must land in each ring's own copy. Applied to the model, it would add up
    // with each diamond made.
    for (const auto& v : model->Vertices()) EXPECT_EQ(v.z, 0.0f) << "the shared model is unchanged";
    for (const auto& v : one->meshFilter->GetMesh()->Vertices()) EXPECT_FLOAT_EQ(v.z, -0.03f);
    EXPECT_EQ(one->meshFilter->GetMesh()->Indices(), model->Indices());
    EXPECT_EQ(one->GetTransform().LocalScale(), engine::Vector3(20.0f));
    EXPECT_EQ(two->GetTransform().LocalScale(), engine::Vector3(30.0f));
    EXPECT_EQ(one->meshRenderer()->GetSharedMaterial(), gamer->colors[1]);
    // The second diamond stands 0.6 further out from the axis, at its mid angle (90: up).
    const engine::Vector3 offset = two->GetTransform().Position() - one->GetTransform().Position();
    EXPECT_NEAR(offset.x, 0.0f, 1e-4f);
    EXPECT_NEAR(offset.y, 0.6f, 1e-4f);
    EXPECT_NEAR(offset.z, 0.0f, 1e-4f);
}

TEST_F(RingMeshTest, MovingArcsAreJudgedWhereTheyStand) {
    // Spin: 90 degrees a second, its middle at MidAngle at the row's Time.
    auto spinRow = MakeRow({2, 0, 20, 90, 10});
    spinRow->RotateSpeed = 90;
    SpinRing* spin = MakeRing<SpinRing>(spinRow);
    gamer->PassedTime = 10;
    // The song stands at the row's time, so the arc has not turned yet and its middle is at 0.
    EXPECT_EQ(spin->GetCollisionResult(0, 0), CollisionResult::Perfect);
    // The row asks for a perfect band of 90, but a spinning ring does not use it. Ten degrees is
    // still inside the normal limit of 10 + 8 = 18.
    EXPECT_EQ(spin->GetCollisionResult(10, 0), CollisionResult::Normal) << "perfect only within 8 degrees";
    gamer->PassedTime = 11;
    spin->Performance();
    // The object's rotation and the arc's own middle add up to where the arc is seen. The 720
    // keeps the sum positive, as fmod would otherwise return a negative remainder.
    EXPECT_NEAR(std::fmod(spin->GetTransform().LocalEulerAngles().z + spin->midAngle + 720.0f, 360.0f), 90.0f, 1e-2f);
    EXPECT_EQ(spin->GetCollisionResult(0, 0), CollisionResult::Miss);
    EXPECT_EQ(spin->GetCollisionResult(90, 0), CollisionResult::Perfect);

    // Swing: 30 degrees at -60 a second, counted from song time 0.
    auto swingRow = MakeRow({6, 0, 20, 0, 10});
    swingRow->RangeStart = 30;
    swingRow->RotateSpeed = -60;
    SwingRing* swing = MakeRing<SwingRing>(swingRow);
    // 30 degrees at 60 a second take half a second out and half a second back. At 10.5 the swing
    // is full out, as at 0.5, so the row's time of 10 does not shift it.
    const float offsets[][2] = {{0.25f, -15}, {0.5f, -30}, {0.75f, -15}, {1.0f, 0}, {10.5f, -30}};
    for (const auto& o : offsets) EXPECT_NEAR(swing->GetRotateAngle(o[0]), o[1], 1e-3f) << o[0];
    gamer->PassedTime = 0.5f;
    // Judged without a Performance call first, so the angle has to come from the song time and not
    // from the last drawn pose.
    EXPECT_EQ(swing->GetCollisionResult(-30, 0), CollisionResult::Perfect);
    EXPECT_EQ(swing->GetCollisionResult(0, 0), CollisionResult::Miss);

    // Flex: narrowest at Time, widest half a period before and after.
    auto flexRow = MakeRow({3, 0, 120, 0, 10});
    flexRow->MinAngleArea = 60;
    flexRow->FlexSpeed = 60;
    FlexRing* flex = MakeRing<FlexRing>(flexRow);
    // Each edge moves at 60 degrees a second, so the width changes by 120: a quarter second from
    // the narrowest point adds 30 to 60 and gives 90.
    const float widths[][2] = {{10.0f, 60}, {9.5f, 120}, {10.5f, 120}, {10.25f, 90}};
    for (const auto& w : widths) {
        gamer->PassedTime = w[0];
        flex->Performance();
        EXPECT_NEAR(flex->angleArea, w[1], 1e-2f) << w[0];
        // The small addition keeps a width just under a multiple of 3 from losing a segment when
        // cut to an integer; 90 gives 30 segments and 62 vertices.
        EXPECT_EQ(flex->meshFilter->GetMesh()->VertexCount(), 2 * static_cast<int>(w[1] / 3.0f + 1e-3f) + 2);
    }
    gamer->PassedTime = 10;
    flex->Performance();
    EXPECT_EQ(flex->GetCollisionResult(40, 0), CollisionResult::Miss) << "30 + 8 at its narrowest";

    auto same = MakeRow({3, 0, 100, 0, 10});
    // With both widths equal there is nothing to flex between. Binding replaces them in the row
    // with 180 and 90, so whoever reads this row later sees the new values.
    same->MinAngleArea = 100;
    same->FlexSpeed = 45;
    MakeRing<FlexRing>(same);
    EXPECT_EQ(same->AngleArea, 180.0f) << "the row itself is rewritten";
    EXPECT_EQ(same->MinAngleArea, 90.0f);
}

TEST_F(RingMeshTest, EmptyAndColourSwitchRingsPushNoMesh) {
    EmptyRing* empty = MakeRing<EmptyRing>(MakeRow({0, 0, 90, 10}));
    EXPECT_EQ(empty->meshFilter->GetMesh()->VertexCount(), 0);
    // Neither a hit nor a miss, even at the middle of its band.
    EXPECT_EQ(empty->GetCollisionResult(0, 0), CollisionResult::None);
    auto row = MakeRow({5, 0, 90, 10});
    ColorSwitchRing* sw = MakeRing<ColorSwitchRing>(row);
    EXPECT_EQ(sw->meshFilter->GetMesh()->VertexCount(), 0);
    ASSERT_EQ(row->partObjNames.size(), 1u);
    // The part name is stored in the row and not in the ring, so binding the same row again has to
    // find it there and not add a second one.
    sw->SetRingData(row, row);
    EXPECT_EQ(row->partObjNames.size(), 1u) << "added once to the row";
}

TEST_F(RingMeshTest, BadRowsAreLoggedAndStayFiniteAndBounded) {
    engine::LogCapture log;
    const float widths[] = {0.0f, std::numeric_limits<float>::quiet_NaN(), 1e9f, -50.0f,
                            std::numeric_limits<float>::infinity()};
    for (const float width : widths) {
        for (int kind = 0; kind < 4; ++kind) {
            auto row = MakeRow({1, 0, width, 10});
            RingObstacle* ring = nullptr;
            // The kind is chosen at run time, so the component is added by hand and not through
            // the MakeRing template.
            engine::GameObject* obj = engine::GameObject::Create("bad");
            if (kind == 0) ring = obj->AddComponent<ArcRing>();
            if (kind == 1) ring = obj->AddComponent<ScrewRing>();
            if (kind == 2) ring = obj->AddComponent<SupplyRing>();
            if (kind == 3) ring = obj->AddComponent<SurfaceStartRing>();
            ring->SetRingData(row, row);
            const auto mesh = ring->meshFilter->GetMesh();
            EXPECT_TRUE(AllFinite(mesh->Vertices())) << width << " kind " << kind;
            const int turns = kind == 1 ? 4 : 1;
            EXPECT_LE(ring->segmentCount, 120 * turns) << width;
            EXPECT_GE(ring->segmentCount, 0) << width;
            // The bound uses the four vertices a step of the two-sided screw for all kinds. It is
            // exact for a full screw, 1924, and loose for flat arcs.
            EXPECT_LE(mesh->VertexCount(), 4 * 120 * turns + 4) << width;
            EXPECT_TRUE(std::isfinite(ring->segmentStep)) << width;
        }
    }
    int widthLines = 0;
    for (const auto& line : log.Lines()) widthLines += line.text.find("ring width out of range") != std::string::npos;
    // NaN, 1e9, -50 and infinity on each of four kinds give 16 lines. NaN fails ordinary
    // comparisons, so a plain range test can let it through.
    EXPECT_EQ(widthLines, 4 * 4) << "one line a bad ring; width 0 is no error";

    log.Clear();
    auto swingRow = MakeRow({6, 0, 30, 0, 10});
    // The rotate speed is left unset. It divides the swing's range, so a zero has to be caught and
    // logged, and the ring then rests at angle 0.
    swingRow->RangeStart = 30;
    SwingRing* swing = MakeRing<SwingRing>(swingRow);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "swing ring without a rotate speed"));
    gamer->PassedTime = 3.3f;
    swing->Performance();
    EXPECT_EQ(swing->GetRotateAngle(3.3f), 0.0f) << "a still swing";

    auto flexRow = MakeRow({3, 0, 120, 0, 10});
    flexRow->MinAngleArea = 60;
    FlexRing* flex = MakeRing<FlexRing>(flexRow);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "flex ring without a flex speed"));
    flex->Performance();
    // Without a speed the arc keeps its full width of 120 and does not drop to the minimum of 60.
    EXPECT_FLOAT_EQ(flex->angleArea, 120.0f) << "a still arc";
    EXPECT_TRUE(AllFinite(flex->meshFilter->GetMesh()->Vertices()));

    // Two degrees are too few for a segment, so the depth lookup has no step to count with and
    // must return 0.
    ScrewRing* flat = MakeRing<ScrewRing>(MakeRow({4, 0, 2, 0, 10}));
    EXPECT_EQ(flat->GetZvalueByAngle(45), 0.0f) << "no segments, no depth";
}

TEST_F(RingMeshTest, PartObjectsSpawnFromTheSpawnerAndGoBack) {
    engine::GameObject* starTemplate = engine::GameObject::Create("StarTemplate");
    starTemplate->SetActive(false);
    // The name given here is the key that the row's part names are looked up by.
    gameplay::SceneObjectSpawner::Instance()->PreLoadObject({{"Star", starTemplate}});
    gamer->LastNoteTime = 40;
    auto row = MakeRow({1, 30, 90, 10, 10});
    row->partObjNames = {"Star", "Unknown"};
    ArcRing* ring = MakeRing<ArcRing>(row);
    ASSERT_EQ(ring->partObjects.size(), 1u) << "unknown names are skipped";
    // Fetched before RemoveStar empties the map, as the later checks still need the object.
    engine::GameObject* star = ring->partObjects.at("Star").Get();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(&star->GetTransform().Parent()->GetGameObject(), &ring->GetGameObject());
    EXPECT_NEAR(star->GetTransform().LocalEulerAngles().z, 120.0f, 1e-3f);
    ASSERT_EQ(gamer->starValues.size(), 1u);
    // The row's time over the last note's time: 10 / 40.
    EXPECT_FLOAT_EQ(gamer->starValues[0], 0.25f);
    ring->RemoveStar();
    EXPECT_TRUE(ring->partObjects.empty());
    EXPECT_FALSE(star->ActiveSelf()) << "back in its pool";
    // A second call finds nothing left to return. The pool count of 1 shows that the star was not
    // put back twice.
    ring->RemoveStar();
    EXPECT_EQ(engine::ObjectPool::CountPooled(*starTemplate), 1);
}

}  // namespace
}  // namespace gameplay::rings
