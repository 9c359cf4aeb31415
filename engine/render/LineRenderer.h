// A line through 3D points, drawn with a width and colour that blend from its start to its end;
// its points are in world space, or in the object's local space when useWorldSpace is off.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer final : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(m_Positions.size()); }
  // Grows with points at the origin or drops the last ones.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (set) or read as the origin (get).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  const std::vector<Vector3>& positions() const { return m_Positions; }
  void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }
  // The points in world space, whatever space they are kept in.
  std::vector<Vector3> WorldPositions() const;

  bool useWorldSpace() const { return m_UseWorldSpace; }
  void SetUseWorldSpace(bool world) { m_UseWorldSpace = world; }
  bool loop() const { return m_Loop; }
  void SetLoop(bool loop) { m_Loop = loop; }

  float startWidth() const { return m_StartWidth; }
  void SetStartWidth(float width) { m_StartWidth = width; }
  float endWidth() const { return m_EndWidth; }
  void SetEndWidth(float width) { m_EndWidth = width; }
  float widthMultiplier() const { return m_WidthMultiplier; }
  void SetWidthMultiplier(float multiplier) { m_WidthMultiplier = multiplier; }
  Color startColor() const { return m_StartColor; }
  void SetStartColor(Color color) { m_StartColor = color; }
  Color endColor() const { return m_EndColor; }
  void SetEndColor(Color color) { m_EndColor = color; }

  // Width and colour at a fraction of the line (0 start, 1 end; clamped).
  float WidthAt(float t) const;
  Color ColorAt(float t) const;

 private:
  std::vector<Vector3> m_Positions;
  bool m_UseWorldSpace = true;
  bool m_Loop = false;
  float m_StartWidth = 1.0f;
  float m_EndWidth = 1.0f;
  float m_WidthMultiplier = 1.0f;
  Color m_StartColor = Color::white();
  Color m_EndColor = Color::white();
};

}  // namespace Engine
