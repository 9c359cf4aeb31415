// Stroke sampling with the 3-pixel rule.
#include "game/gestures/StrokeRecorder.h"

#include <cmath>
#include <utility>

namespace ZR::Game::Data {
namespace {

// Samples one stroke at a time: Begin opens a line, Move filters positions against the last
// recorded one, and Finish hands the data over.
bool IsFinite(Engine::Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

bool StrokeRecorder::Begin(Engine::Vector2 i_Position) {
  m_Stroke = GestureRecognizer::GestureData{};
  m_Stroke.lines.emplace_back();
  m_Recording = true;
  // Recording is already on, so after a non-finite press the next finite Move becomes the first
  // point.
  if (!IsFinite(i_Position)) return false;
  m_Last = i_Position;
  m_Stroke.lines.back().points.push_back(i_Position);
  return true;
}

bool StrokeRecorder::Move(Engine::Vector2 i_Position) {
  if (!m_Recording || !IsFinite(i_Position)) return false;
  auto& points = m_Stroke.lines.back().points;
  if (!points.empty()) {
    const float dx = i_Position.x - m_Last.x;
    const float dy = i_Position.y - m_Last.y;
    // Measured from the last recorded point, so slow movement adds up: from (0,0), (3,0) is
    // dropped and (4,0) recorded.
    if (std::sqrt(dx * dx + dy * dy) <= kMinMovePixels) return false;
  }
  m_Last = i_Position;
  points.push_back(i_Position);
  return true;
}

GestureRecognizer::GestureData StrokeRecorder::Finish() {
  m_Recording = false;
  return std::exchange(m_Stroke, GestureRecognizer::GestureData{});
}

}  // namespace ZR::Game::Data
