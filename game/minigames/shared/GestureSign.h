// A floating sign that asks for one gesture: its picture shows the gesture, it grows in and
// shrinks away with its own animations, and once used it hides and switches its effect on, which
// from then on marks it as used. The pistol duel hangs a row of them over the duellists; the
// magic duel, the climbing holds and the balloon wars reuse it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/core/TweenBaseData.h"
#include "game/gestures/GestureType.h"

namespace ZR::Game::Objects {

class GestureSign final : public Engine::Component {
 public:
  using eType = Data::GestureType::eType;

  eType GestureType() const { return m_GestureType; }
  // Stores the type and shows its picture on the sign's renderer.
  void SetGestureType(eType i_Type);
  // True once used: the activation effect is switched on itself.
  bool IsWasActivate() const;

  // Grows the picture to full size (scale 1) or shrinks it to nothing (scale 0), with the
  // sign's show or hide animation or at once; a running show or hide stops first.
  void Show(bool i_IsAnimation);
  void Hide(bool i_IsAnimation);
  // The sign is used: it hides with its animation and its effect goes on.
  void Activate();
  void ShowTutorialMask();
  // Switches the tutorial's highlight off after i_Delay seconds (at once when not above 0);
  // nothing while the sign is not active in the scene.
  void HideTutorialMask(float i_Delay);

  // --- wiring by the template builder -------------------------------------------------------
  void SetGraphicRoot(Engine::Transform* i_Root) { m_GraphicRoot = i_Root; }
  void SetAnimations(const Data::TweenBaseData& i_Show, const Data::TweenBaseData& i_Hide) {
    m_ShowAnimation = i_Show;
    m_HideAnimation = i_Hide;
  }
  void SetActivateEffect(Engine::GameObject* i_Effect) { m_ActivateEffect = i_Effect; }
  void SetTutorialMask(Engine::GameObject* i_Mask) { m_TutorialMask = i_Mask; }
  void SetMainRenderer(Engine::Renderer* i_Renderer) { m_MainRenderer = i_Renderer; }
  Engine::Transform* GraphicRoot() const { return m_GraphicRoot.Get(); }
  Engine::GameObject* ActivateEffect() const { return m_ActivateEffect.Get(); }
  Engine::GameObject* TutorialMask() const { return m_TutorialMask.Get(); }
  Engine::Renderer* MainRenderer() const { return m_MainRenderer.Get(); }

 protected:
  // A disabled sign stops its running show or hide.
  void OnDisable() override;

 private:
  void scaleTo(float i_Scale, bool i_IsAnimation, const Data::TweenBaseData& i_Animation);
  Engine::Routine hideTutorialMaskRoutine(float i_Delay);

  Engine::Ref<Engine::Transform> m_GraphicRoot;
  Data::TweenBaseData m_ShowAnimation{0.2f, Engine::Tweening::Ease::OutBack, 0.0f};
  Data::TweenBaseData m_HideAnimation{0.15f, Engine::Tweening::Ease::InBack, 0.0f};
  Engine::Ref<Engine::GameObject> m_ActivateEffect;
  Engine::Ref<Engine::GameObject> m_TutorialMask;
  Engine::Ref<Engine::Renderer> m_MainRenderer;
  eType m_GestureType = eType::None;
  Engine::Tweening::Tween m_HideShowTween;
};

}  // namespace ZR::Game::Objects
