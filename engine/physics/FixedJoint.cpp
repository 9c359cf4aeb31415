// Weld: the anchors coincide and the relative rotation stays at its rest value.
#include "engine/physics/FixedJoint.h"

namespace Engine {

void FixedJoint::SolvePositionsImpl(SolverBody& a, SolverBody* b, float h) {
  SolveRotationLock(a, b, restRelativeRotation(), h);
  SolveAnchorLock(a, b, h);
}

}  // namespace Engine
