// Chooses the canvas's scale factor from the screen: a constant factor, or the factor that makes a
// layout authored at a reference resolution fit the screen, blending between matching the width
// and matching the height on a logarithmic scale (so 2x wider and 2x taller balance out).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return m_Mode; }
  void SetUiScaleMode(ScaleMode mode) { m_Mode = mode; }
  // The factor of ConstantPixelSize.
  float scaleFactor() const { return m_ScaleFactor; }
  void SetScaleFactor(float factor) { m_ScaleFactor = factor > 0.0f ? factor : m_ScaleFactor; }
  Vector2 referenceResolution() const { return m_ReferenceResolution; }
  void SetReferenceResolution(Vector2 resolution) { m_ReferenceResolution = resolution; }
  ScreenMatchMode screenMatchMode() const { return m_MatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode) { m_MatchMode = mode; }
  // 0 matches the width, 1 the height; clamped to 0..1.
  float matchWidthOrHeight() const { return m_Match; }
  void SetMatchWidthOrHeight(float match) { m_Match = Mathf::Clamp01(match); }
  float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float ppu) {
    m_ReferencePixelsPerUnit = ppu > 0.0f ? ppu : m_ReferencePixelsPerUnit;
  }

  // The canvas scale factor for a screen of this many pixels (1 for a degenerate size).
  float ScaleFactorFor(Vector2 screenSize) const;

 private:
  ScaleMode m_Mode = ScaleMode::ConstantPixelSize;
  float m_ScaleFactor = 1.0f;
  Vector2 m_ReferenceResolution{800.0f, 600.0f};
  ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_Match = 0.0f;
  float m_ReferencePixelsPerUnit = 100.0f;
  // The last blended factor and what it was worked out from: the canvas asks for it on every
  // layout of its root, with a screen and a reference that rarely change, and each answer costs
  // two logarithms and a power.
  struct BlendMemo {
    Vector2 screen{};
    Vector2 reference{};
    float match = 0.0f;
    float factor = 0.0f;
    bool valid = false;
  };
  mutable BlendMemo m_Blend;
};

}  // namespace Engine
