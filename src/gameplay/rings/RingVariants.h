#pragma once
// src/gameplay/rings/RingVariants.h — the ring kind behind every ring Type.
//
//   Type  kind               look                                 judged
//   0     EmptyRing          nothing                              None, no event
//   1     ArcRing            flat arc band                        base test
//   2     SpinRing           band turning at a constant rate      base test on the turned band
//   3     FlexRing           band whose width breathes            base test on the current width
//   4     ScrewRing          flat helical band                    always Perfect
//   5     ColorSwitchRing    its part object only                 always Perfect
//   6     SwingRing          band swinging to and fro             base test on the swung band
//   7     DiamondRing        diamond model, scale 20              base test
//   8     SupplyRing         flat band with division marks        base test
//   9     (none)             no template
//   10    SurfacePartRing    one strip of a surface path          never judged itself
//   11    SurfaceStartRing   wide band                            base test
//   12    SurfaceEndRing     wide band                            always None
//   13    DiamondRing2       diamond model, scale 30              base test
//   -     MergedSurfaceRing  the merged strips of one Type 10 row always None

#include "engine/core/GameObject.h"
#include "src/gameplay/rings/RingObstacle.h"

namespace gameplay::rings {

// Adds the kind of ring `type` to `object` and returns it; null for Type 9 and unknown Types.
RingObstacle* AddRingVariant(engine::GameObject& object, int type);

}  // namespace gameplay::rings
