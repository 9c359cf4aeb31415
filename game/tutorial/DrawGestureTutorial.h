// The hand that draws the asked shape on the tutorial screen, over and over on real time (the game
// is paused meanwhile): after a pause it puts the hand on the first point of the gesture's first
// template line and moves it along the line at m_Velocity template units per second, the drawn
// line growing behind it (a closed line closes back to its first point), holds the finished
// drawing, fades the hand and starts again. Template coordinates 0…1 are mapped onto a square of
// m_Size around the demonstration's middle.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"
#include "game/gestures/GestureJudge.h"
#include "game/gestures/GestureType.h"
#include "game/gestures/recognizer/GestureLine.h"

namespace ZR::Game::UI {

class DrawGestureTutorial final : public Engine::Component {
 public:
  using eType = Data::GestureType::eType;

  // The hand's fade in and out, real seconds.
  static constexpr float k_HandFadeTime = 0.15f;

  // Editor-set.
  Engine::Ref<Engine::RectTransform> Self;
  Engine::Ref<Engine::Image> m_HandImage;
  Engine::Ref<Engine::RectTransform> m_HandRectTransform;
  Engine::Ref<Engine::UILineRenderer> m_UILineRenderer;
  float m_DelayToShow = 0.0f;
  float m_DelayToHide = 0.0f;
  float m_Velocity = 1.0f;
  float m_Size = 500.0f;

  // The gesture catalogue whose templates are demonstrated.
  void SetGestures(Data::GestureJudge i_Gestures) { m_Gestures = std::move(i_Gestures); }

  // Demonstrates that gesture from now on (its first template); while the demonstration is
  // hidden, from when it is next shown. None and a gesture without templates show nothing new.
  void SetGestureData(eType i_Type);
  eType DemonstratedGesture() const { return m_Demonstrated; }

 protected:
  void OnEnable() override;

 private:
  Engine::Routine demonstrate(GestureRecognizer::GestureLine i_Line, bool i_HasLine);
  void showLine(const std::vector<Engine::Vector2>& i_Drawn, const Engine::Vector2* i_Current);
  void moveHand(Engine::Vector2 i_At);
  void fadeHand(float i_Alpha, float i_Time);
  Engine::Vector2 map(Engine::Vector2 i_TemplatePoint) const;

  Data::GestureJudge m_Gestures;
  eType m_GestureType = eType::None;
  eType m_Demonstrated = eType::None;
  Engine::RoutineHandle m_Routine;
  Engine::Tweening::Tween m_HandTween;
};

}  // namespace ZR::Game::UI
