// The trail of one stroke: a polyline under the drawing zone whose points the capture sets while
// the finger moves. Once the stroke is judged it waits for the mini-game's verdict: a right gesture
// turns the trail to the success colour and fades it, a wrong one fades it, and no verdict within
// two frames hides it. Hidden trails stay as children of the capture until it is next enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UILineRenderer.h"
#include "game/gestures/InputVariablesEditor.h"

namespace ZR::Game::Objects {

class GestureRendererController final : public Engine::Component {
 public:
  // The configuration's GameConfig.Input.GestureRender.
  using CorrectAnimationData = Data::GestureRenderData::CorrectAnimationData;
  using WrongAnimationData = Data::GestureRenderData::WrongAnimationData;
  using GestureRenderData = Data::GestureRenderData;

  // The trail graphic; without one set, the first UILineRenderer on the object or below it.
  Engine::UILineRenderer* LineRenderer() const { return uILineRenderer.Get(); }
  void SetLineRenderer(Engine::UILineRenderer* i_LineRenderer) { uILineRenderer = i_LineRenderer; }
  const GestureRenderData& RenderData() const { return m_RenderData; }
  void SetRenderData(const GestureRenderData& i_RenderData) { m_RenderData = i_RenderData; }

  // The stroke has been judged: from now on the next verdict is this trail's, and without one
  // within two frames the trail hides.
  void StartCheckPlayerEvents();
  bool IsCheckingPlayerEvents() const { return checkPlayerEvents; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void gestureResultCallback(bool i_IsCorrect);
  Engine::Routine HideWithoutVerdict();
  void Hide();

  Engine::Ref<Engine::UILineRenderer> uILineRenderer;
  bool checkPlayerEvents = false;
  GestureRenderData m_RenderData;
  Engine::Subscription m_VerdictSubscription;
};

}  // namespace ZR::Game::Objects
