// Line renderer points, widths and colours.
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

// Stores a line's points and blends its width and colour along its length. Points stay as they
// were given, and WorldPositions applies the object's transform only when they are local, so
// switching the space flag reinterprets the stored points instead of converting them.
void LineRenderer::SetPositionCount(int count) {
  m_Positions.resize(static_cast<size_t>(count < 0 ? 0 : count), Vector3::zero());
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) return;
  m_Positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return m_Positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (m_UseWorldSpace) return m_Positions;
  std::vector<Vector3> out;
  out.reserve(m_Positions.size());
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  for (const Vector3& p : m_Positions) out.push_back(toWorld.MultiplyPoint3x4(p));
  return out;
}

float LineRenderer::WidthAt(float t) const {
  // The multiplier scales the blended width: 1 to 3 with multiplier 2 gives 4 at t = 0.5.
  return Mathf::Lerp(m_StartWidth, m_EndWidth, t) * m_WidthMultiplier;
}

Color LineRenderer::ColorAt(float t) const { return Color::Lerp(m_StartColor, m_EndColor, t); }

}  // namespace Engine
