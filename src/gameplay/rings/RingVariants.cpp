/*
 * Turns a ring type number into a component attached to the given object and hands it back as the
 * base class, so callers need not name the concrete kinds. Each call attaches another component
 * without looking for an existing one.
 */
#include "src/gameplay/rings/RingVariants.h"

#include "src/gameplay/rings/ArcRing.h"
#include "src/gameplay/rings/MovingRings.h"
#include "src/gameplay/rings/PickupRings.h"
#include "src/gameplay/rings/ScrewRing.h"
#include "src/gameplay/rings/SurfaceRings.h"

namespace gameplay::rings {

RingObstacle* AddRingVariant(engine::GameObject& object, int type) {
    switch (type) {
        case 0: return object.AddComponent<EmptyRing>();
        case 1: return object.AddComponent<ArcRing>();
        case 2: return object.AddComponent<SpinRing>();
        case 3: return object.AddComponent<FlexRing>();
        case 4: return object.AddComponent<ScrewRing>();
        case 5: return object.AddComponent<ColorSwitchRing>();
        case 6: return object.AddComponent<SwingRing>();
        case 7: return object.AddComponent<DiamondRing>();
        case 8: return object.AddComponent<SupplyRing>();
        case 10: return object.AddComponent<SurfacePartRing>();
        case 11: return object.AddComponent<SurfaceStartRing>();
        case 12: return object.AddComponent<SurfaceEndRing>();
        case 13: return object.AddComponent<DiamondRing2>();
        // Numbers without a case, 9 among them, attach nothing, so the caller must test the result
        // before using it.
        default: return nullptr;
    }
}

}  // namespace gameplay::rings
