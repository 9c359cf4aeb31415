// An outline round a canvas graphic: four shadow copies, one towards each corner of the effect
// distance, so the shape is ringed in the effect colour on every side (captions over busy or
// white backgrounds). Four times the shadow's geometry, so it is meant for a few large captions.
#pragma once

#include "engine/ui/Shadow.h"

namespace Engine {

class Outline final : public Shadow {
 protected:
  int copyCount() const override { return 4; }
  Vector2 copyOffset(int index) const override;
};

}  // namespace Engine
