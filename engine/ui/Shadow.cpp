// The drop shadow's settings and the copies it asks the canvas renderer for.
#include "engine/ui/Shadow.h"

#include <algorithm>

namespace Engine {

void Shadow::SetEffectDistance(Vector2 distance) {
  m_EffectDistance = {std::clamp(distance.x, -kMaxDistance, kMaxDistance),
                      std::clamp(distance.y, -kMaxDistance, kMaxDistance)};
}

Vector2 Shadow::CopyOffset(int index) const {
  if (index < 0 || index >= copyCount()) return Vector2::zero();
  return copyOffset(index);
}

Vector2 Shadow::copyOffset(int) const { return m_EffectDistance; }

Color Shadow::CopyColor(Color graphicColor) const {
  Color color = m_EffectColor;
  if (m_UseGraphicAlpha) color.a *= graphicColor.a;
  return color;
}

}  // namespace Engine
