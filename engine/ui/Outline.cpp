// The outline's four corner copies.
#include "engine/ui/Outline.h"

namespace Engine {

Vector2 Outline::copyOffset(int index) const {
  const Vector2 d = effectDistance();
  switch (index) {
    case 0:
      return {d.x, d.y};
    case 1:
      return {d.x, -d.y};
    case 2:
      return {-d.x, d.y};
    default:
      return {-d.x, -d.y};
  }
}

}  // namespace Engine
