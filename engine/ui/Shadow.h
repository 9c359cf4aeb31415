// A drop shadow under a canvas graphic (most often a caption): the graphic's own shape drawn
// first in the effect colour, moved by the effect distance, so light text stays readable on a
// light background. The canvas renderer draws the copies; Outline derives from it for a ring.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Shadow : public Component {
 public:
  // Either axis of the distance is kept within this many units.
  static constexpr float kMaxDistance = 600.0f;

  Color effectColor() const { return m_EffectColor; }
  void SetEffectColor(Color color) { m_EffectColor = color; }
  // In the graphic's local units (canvas pixels under a scaled canvas); y grows upward, so the
  // default falls a little right and down.
  Vector2 effectDistance() const { return m_EffectDistance; }
  void SetEffectDistance(Vector2 distance);
  // A fading graphic takes its shadow with it.
  bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
  void SetUseGraphicAlpha(bool use) { m_UseGraphicAlpha = use; }

  // The copies drawn under the graphic: how many, and how far the i-th one is moved (an index
  // out of range reads as no move).
  int CopyCount() const { return copyCount(); }
  Vector2 CopyOffset(int index) const;
  // The colour a copy's vertex takes where the graphic's own vertex has `graphicColor`.
  Color CopyColor(Color graphicColor) const;

 protected:
  virtual int copyCount() const { return 1; }
  virtual Vector2 copyOffset(int index) const;

 private:
  Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 m_EffectDistance{1.0f, -1.0f};
  bool m_UseGraphicAlpha = true;
};

}  // namespace Engine
