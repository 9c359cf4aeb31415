// A stroke as a person draws it, made from a gesture template's line: placed on the drawing zone,
// turned a little, stretched a little, wobbling, and traced at finger speed one pointer position
// per frame (the finger dwells a frame on every corner of the shape, as fingers do). The demo
// player feeds these positions to the pointer, so the capture and the recognizer do their real
// work on them.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/gestures/GestureTemplatesAsset.h"

namespace ZR::Game::Content {

class DemoStroke final {
 public:
  struct Style {
    Engine::Vector2 Centre;               // screen pixels
    float Size = 300.0f;                  // side of the template's unit square, in pixels
    float RotationDegrees = 0.0f;         // counter-clockwise
    Engine::Vector2 Stretch{1.0f, 1.0f};  // per axis, before the rotation
    float Wobble = 0.0f;                  // amplitude of the slow drift, as a fraction of Size
    float Tremor = 0.0f;                  // per-point noise, in pixels
    float Speed = 900.0f;                 // pixels per second along the line
    // When above 0, the trace takes this long from the touch to the lift (Speed follows from the
    // drawn line's length), as a person's stroke of that shape does.
    float Seconds = 0.0f;
  };

  // The style a person of that skill (0 clumsy … 1 sure) draws with, centred on `i_Centre`
  // with the shape about `i_Size` pixels across; drawn with Engine::Random.
  static Style RandomStyle(Engine::Vector2 i_Centre, float i_Size, float i_Skill);

  // The line placed and deformed by the style (y grows upward in both); a closed line ends where
  // it began. Randomness (wobble phases, tremor) comes from Engine::Random.
  static DemoStroke FromLine(const Data::GestureTemplatesAsset::Line& i_Line, const Style& i_Style);

  // The drawn line, corner to corner.
  const std::vector<Engine::Vector2>& Path() const { return m_Path; }
  // The finger's position on each frame of `i_FrameTime` seconds, from the touch to the lift
  // (at least two positions for any line with length).
  std::vector<Engine::Vector2> FramePositions(float i_FrameTime) const;

 private:
  std::vector<Engine::Vector2> m_Path;
  std::vector<bool> m_IsCorner;  // a vertex of the template, where the finger dwells
  float m_Speed = 900.0f;
};

}  // namespace ZR::Game::Content
