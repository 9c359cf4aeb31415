// A light in the scene: the sun-like directional light or a point light, with colour and strength.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class Light final : public Component {
 public:
  enum class Type { Directional, Point, Spot };
  enum class Shadows { None, Hard, Soft };

  Type type() const { return m_Type; }
  void SetType(Type type) { m_Type = type; }
  Color color() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  float intensity() const { return m_Intensity; }
  void SetIntensity(float intensity) { m_Intensity = intensity < 0.0f ? 0.0f : intensity; }
  // Reach of point and spot lights, world units.
  float range() const { return m_Range; }
  void SetRange(float range) { m_Range = range < 0.0f ? 0.0f : range; }
  float spotAngle() const { return m_SpotAngle; }
  void SetSpotAngle(float degrees) { m_SpotAngle = degrees; }
  Shadows shadows() const { return m_Shadows; }
  void SetShadows(Shadows shadows) { m_Shadows = shadows; }

 private:
  Type m_Type = Type::Directional;
  Color m_Color = Color::white();
  float m_Intensity = 1.0f;
  float m_Range = 10.0f;
  float m_SpotAngle = 30.0f;
  Shadows m_Shadows = Shadows::None;
};

}  // namespace Engine
