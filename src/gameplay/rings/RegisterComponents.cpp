/*
 * Touches the ring component types one after another and throws the results away, because asking
 * is the whole effect. The order of the calls carries no meaning, and nothing is created or kept
 * here.
 */
#include "src/gameplay/rings/RegisterComponents.h"

#include "src/gameplay/rings/ArcRing.h"
#include "src/gameplay/rings/CardOnPlayerHead.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/rings/MeshSlicer.h"
#include "src/gameplay/rings/MovingRings.h"
#include "src/gameplay/rings/PickupRings.h"
#include "src/gameplay/rings/RingMeshBase.h"
#include "src/gameplay/rings/ScrewRing.h"
#include "src/gameplay/rings/SurfaceRings.h"

namespace gameplay::rings {

// A kind that only templates name has to be added to this list, with its header included above;
// left out, it builds without complaint and fails only when a template asks for it.
void RegisterComponents() {
    // Asking for each type record registers it by name.
    (void)StaticRingMesh::StaticType();
    (void)AxisRotator::StaticType();
    (void)CardOnPlayerHead::StaticType();
    (void)CharacterCombine::StaticType();
    (void)MeshSlicer::StaticType();
    (void)RingSlice::StaticType();
    (void)EmptyRing::StaticType();
    (void)ArcRing::StaticType();
    (void)SpinRing::StaticType();
    (void)SwingRing::StaticType();
    (void)FlexRing::StaticType();
    (void)DiamondRing::StaticType();
    (void)DiamondRing2::StaticType();
    (void)SupplyRing::StaticType();
    (void)ColorSwitchRing::StaticType();
    (void)ScrewRing::StaticType();
    (void)SurfacePartRing::StaticType();
    (void)SurfaceStartRing::StaticType();
    (void)SurfaceEndRing::StaticType();
    (void)MergedSurfaceRing::StaticType();
}

}  // namespace gameplay::rings
