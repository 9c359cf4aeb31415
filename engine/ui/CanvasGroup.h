// Settings shared by everything below an object: an opacity multiplied down the hierarchy, whether
// its controls can be used, and whether its graphics catch the pointer at all (a group that does
// not block raycasts lets the pointer through to what lies beneath).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

namespace Engine {

class GameObject;

class CanvasGroup final : public Component {
 public:
  float alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { m_Alpha = Mathf::Clamp01(alpha); }
  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool value) { m_Interactable = value; }
  bool blocksRaycasts() const { return m_BlocksRaycasts; }
  void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
  // Groups above this one are not consulted for what lies below it.
  bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

  // The combined effect of the enabled groups on the object and above it.
  static float EffectiveAlpha(const GameObject& object);
  static bool IsInteractable(const GameObject& object);
  static bool BlocksRaycasts(const GameObject& object);

 private:
  float m_Alpha = 1.0f;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
  bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
