// The hand-drawing demonstration.
#include "game/tutorial/DrawGestureTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"

namespace ZR::Game::UI {

// Plays a looping demonstration of a gesture: a type goes in through SetGestureData, its first
// template line goes to the demonstrate routine, and each frame that routine maps template points
// to screen positions for the line and the hand. Enabling first clears the hand and the line, then
// starts a type that was stored while the component was inactive.
void DrawGestureTutorial::OnEnable() {
  fadeHand(0.0f, 0.0f);
  showLine({}, nullptr);
  if (m_GestureType != eType::None) SetGestureData(m_GestureType);
}

void DrawGestureTutorial::SetGestureData(eType i_Type) {
  m_GestureType = i_Type;
  // Kept for the next showing: a type given while hidden is not lost.
  if (!isActiveAndEnabled() || i_Type == eType::None) return;
  // The stored request is used up here, before the lookup, so a gesture without templates is not
  // tried again on the next enable. The demonstration already running then carries on.
  m_GestureType = eType::None;
  const Data::GestureJudge::Entry* entry = m_Gestures.GetGesture(i_Type);
  if (entry == nullptr || entry->Patterns.empty() || !entry->Patterns.front()) return;
  const GestureRecognizer::GestureData& shape = entry->Patterns.front()->gesture;
  StopCoroutine(m_Routine);
  m_Demonstrated = i_Type;
  const bool hasLine = !shape.lines.empty();
  m_Routine = StartCoroutine(
      demonstrate(hasLine ? shape.lines.front() : GestureRecognizer::GestureLine{}, hasLine));
}

// The line is taken by value because the routine outlives the call that started it; a reference
// into the catalogue could dangle after SetGestures.
Engine::Routine DrawGestureTutorial::demonstrate(GestureRecognizer::GestureLine i_Line,
                                                 bool i_HasLine) {
  const std::vector<Engine::Vector2>& points = i_Line.points;
  const size_t count = points.size();
  while (true) {
    co_await Engine::RealSeconds(m_DelayToShow);
    if (!i_HasLine) continue;
    if (count >= 2) {
      std::vector<Engine::Vector2> drawn{map(points.front())};
      moveHand(drawn.front());
      showLine(drawn, nullptr);
      fadeHand(1.0f, k_HandFadeTime);
      // A closed line has one more segment, back to its start: with 3 points the last runs from
      // points[2] to points[(2 + 1) % 3], which is points[0]. The same 3 points left open give 2
      // segments.
      const size_t segments = i_Line.closedLine ? count : count - 1;
      for (size_t i = 0; i < segments; ++i) {
        const Engine::Vector2 from = points[i];
        const Engine::Vector2 to = points[(i + 1) % count];
        const float length = (to - from).magnitude();
        // A segment of length 0.5 at velocity 0.25 takes 2 seconds. A velocity of zero or less
        // gives duration 0, which skips the loop and its division, so the segment appears at once.
        const float duration = m_Velocity > 0.0f ? length / m_Velocity : 0.0f;
        for (float elapsed = 0.0f; elapsed < duration;) {
          const Engine::Vector2 current = map(from + (to - from) * (elapsed / duration));
          showLine(drawn, &current);
          moveHand(current);
          co_await Engine::NextFrame();
          elapsed += Engine::Time::unscaledDeltaTime();
        }
        drawn.push_back(map(to));
        showLine(drawn, nullptr);
        moveHand(drawn.back());
      }
    }
    co_await Engine::RealSeconds(m_DelayToHide);
    fadeHand(0.0f, k_HandFadeTime);
    showLine({}, nullptr);
  }
}

// Moves the template's middle to the origin, then scales: with m_Size 500, (0.5, 0.5) becomes (0,
// 0) and (1, 0) becomes (250, -250).
Engine::Vector2 DrawGestureTutorial::map(Engine::Vector2 i_TemplatePoint) const {
  return {(i_TemplatePoint.x - 0.5f) * m_Size, (i_TemplatePoint.y - 0.5f) * m_Size};
}

void DrawGestureTutorial::showLine(const std::vector<Engine::Vector2>& i_Drawn,
                                   const Engine::Vector2* i_Current) {
  Engine::UILineRenderer* line = m_UILineRenderer.Get();
  if (line == nullptr) return;
  std::vector<Engine::Vector2> points = i_Drawn;
  if (i_Current != nullptr) points.push_back(*i_Current);
  line->SetPoints(std::move(points));
}

void DrawGestureTutorial::moveHand(Engine::Vector2 i_At) {
  if (Engine::RectTransform* hand = m_HandRectTransform.Get()) hand->SetAnchoredPosition(i_At);
}

void DrawGestureTutorial::fadeHand(float i_Alpha, float i_Time) {
  // The previous fade has to end first, or it would go on changing the alpha set here.
  m_HandTween.Kill();
  Engine::Image* hand = m_HandImage.Get();
  if (hand == nullptr) return;
  if (i_Time <= 0.0f) {
    hand->SetColor(hand->color().WithAlpha(i_Alpha));
    return;
  }
  m_HandTween = Engine::Tweening::Fade(*hand, i_Alpha, i_Time)
                    .SetEase(Engine::Tweening::Ease::Linear)
                    .SetUpdate(true);
}

}  // namespace ZR::Game::UI
