// Records a finger stroke as the drawing zone samples it: the press point, then every later
// pointer position more than 3 pixels (strictly) from the last recorded one. Non-finite positions
// are dropped, so the recognizer is never fed NaN or infinity.
#pragma once

#include "engine/math/Vector2.h"
#include "game/gestures/recognizer/GestureData.h"

namespace ZR::Game::Data {

class StrokeRecorder {
 public:
  static constexpr float kMinMovePixels = 3.0f;

  // Starts a new one-line stroke at the press position; false when the position is not finite.
  bool Begin(Engine::Vector2 i_Position);
  // Appends the position when it moved far enough; true when it was appended.
  bool Move(Engine::Vector2 i_Position);

  bool IsRecording() const { return m_Recording; }
  const GestureRecognizer::GestureData& Stroke() const { return m_Stroke; }
  // Hands the finished stroke over and stops recording.
  GestureRecognizer::GestureData Finish();

 private:
  GestureRecognizer::GestureData m_Stroke;
  Engine::Vector2 m_Last{};
  bool m_Recording = false;
};

}  // namespace ZR::Game::Data
