// A joint that welds its body to the connected body (or the world) in the relative pose they
// had when the joint was configured.
#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

class FixedJoint final : public Joint {
 protected:
  void SolvePositionsImpl(SolverBody& a, SolverBody* b, float h) override;
};

}  // namespace Engine
