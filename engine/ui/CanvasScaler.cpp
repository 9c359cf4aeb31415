// Canvas scale factors.
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/SameBits.h"

namespace Engine {

// Returns the constant factor, the smaller or larger of the two axis ratios, or a memoised blend
// of both, after zero and negative sizes have been answered with 1 so that they reach neither the
// divisions nor the logarithms.
float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (m_Mode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
  const Vector2 ref = m_ReferenceResolution;
  if (ref.x <= 0.0f || ref.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  const float byWidth = screen.x / ref.x;
  const float byHeight = screen.y / ref.y;
  switch (m_MatchMode) {
    case ScreenMatchMode::Expand:
      return Mathf::Min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return Mathf::Max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  if (m_Blend.valid && SameBits(m_Blend.screen, screen) && SameBits(m_Blend.reference, ref) &&
      SameBits(m_Blend.match, m_Match)) {
    return m_Blend.factor;
  }
  // At 1600x300 against 800x600 the ratios are 2 and 0.5, with logarithms 1 and -1; a match of 0.5
  // blends them to 0, so the factor is 1.
  const float logWeighted = Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), m_Match);
  m_Blend = {screen, ref, m_Match, std::exp2(logWeighted), true};
  return m_Blend.factor;
}

}  // namespace Engine
