// Moves its interface rectangle's anchored position to FinalPosition and back in a loop (a
// nudging arrow, a bobbing hint). The rectangle and its starting position are taken the first
// time they are needed, so the animator may be added before the layout is set.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/utilities/AnimatorBase.h"

namespace ZandrelSDKSlim {

class AnchorMover final : public AnimatorBase {
 public:
  // An anchored position is always relative to the parent's anchors; kept for the editor's
  // layout of the animator's fields.
  bool IsLocal = true;
  Engine::Vector2 FinalPosition{};

  Engine::Vector2 InitialPosition() const { return m_InitialPosition; }

 protected:
  void RecordInitialValue() override { init(); }
  void RestoreInitialValue() override;
  Engine::Tweening::Tween CreateTween() override;

 private:
  // The rectangle, and its position on the first call; false without a rectangle.
  bool init();

  Engine::Vector2 m_InitialPosition{};
  Engine::Ref<Engine::RectTransform> m_rectTransform;
  bool m_WasInit = false;
};

}  // namespace ZandrelSDKSlim
