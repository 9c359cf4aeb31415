// Strokes drawn the way people draw them.
#include "game/content/DemoStroke.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace ZR::Game::Content {

namespace {

using Engine::Vector2;

// Points inserted along each template segment, so the wobble bends the straight parts.
constexpr float kSubdivisionPixels = 12.0f;
constexpr float kSlowestFinger = 50.0f;   // pixels per second
constexpr float kShortestFrame = 0.001f;  // seconds

// A slow drift: two sine waves per axis along the stroke's length, with random phases.
struct Drift {
  float phase[4] = {0, 0, 0, 0};
  Vector2 At(float u, float amplitude) const {
    const float tau = 2.0f * Engine::Mathf::PI;
    return {amplitude * (0.7f * std::sin(tau * (0.8f * u) + phase[0]) +
                         0.3f * std::sin(tau * (2.3f * u) + phase[1])),
            amplitude * (0.7f * std::sin(tau * (0.9f * u) + phase[2]) +
                         0.3f * std::sin(tau * (2.1f * u) + phase[3]))};
  }
};

}  // namespace

DemoStroke::Style DemoStroke::RandomStyle(Vector2 i_Centre, float i_Size, float i_Skill) {
  const float clumsiness = 1.0f - std::clamp(i_Skill, 0.0f, 1.0f);
  Style style;
  style.Centre = i_Centre + Vector2(Engine::Random::RangeInclusive(-0.08f, 0.08f) * i_Size,
                                    Engine::Random::RangeInclusive(-0.08f, 0.08f) * i_Size);
  style.Size = i_Size * Engine::Random::RangeInclusive(0.8f, 1.1f);
  const float turn = 6.0f + 10.0f * clumsiness;
  style.RotationDegrees = Engine::Random::RangeInclusive(-turn, turn);
  const float stretch = 0.08f + 0.12f * clumsiness;
  style.Stretch = {1.0f + Engine::Random::RangeInclusive(-stretch, stretch),
                   1.0f + Engine::Random::RangeInclusive(-stretch, stretch)};
  style.Wobble = 0.015f + 0.035f * clumsiness;
  style.Tremor = 0.8f + 1.5f * clumsiness;
  // A sure hand draws fast; a clumsy one slows down to stay on the shape.
  style.Speed = (1500.0f - 700.0f * clumsiness) * Engine::Random::RangeInclusive(0.85f, 1.15f);
  return style;
}

DemoStroke DemoStroke::FromLine(const Data::GestureTemplatesAsset::Line& i_Line,
                                const Style& i_Style) {
  DemoStroke stroke;
  // A finger never crawls slower than this; it keeps every trace a bounded number of frames.
  stroke.m_Speed = std::max(i_Style.Speed, kSlowestFinger);
  std::vector<Vector2> corners = i_Line.points;
  if (corners.empty()) return stroke;
  if (i_Line.closed && corners.size() > 2) corners.push_back(corners.front());

  const float radians = i_Style.RotationDegrees * Engine::Mathf::Deg2Rad;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  auto place = [&](Vector2 p) {
    const Vector2 local{(p.x - 0.5f) * i_Style.Size * i_Style.Stretch.x,
                        (p.y - 0.5f) * i_Style.Size * i_Style.Stretch.y};
    return i_Style.Centre + Vector2(local.x * c - local.y * s, local.x * s + local.y * c);
  };

  // Subdivide in placed space, remembering which points were the template's vertices.
  std::vector<Vector2> points{place(corners.front())};
  std::vector<bool> isCorner{true};
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vector2 a = place(corners[i - 1]);
    const Vector2 b = place(corners[i]);
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(Vector2::Distance(a, b) / kSubdivisionPixels)));
    for (int k = 1; k <= pieces; ++k) {
      points.push_back(Vector2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(pieces)));
      isCorner.push_back(k == pieces);
    }
  }

  Drift drift;
  for (float& phase : drift.phase) phase = Engine::Random::RangeInclusive(0.0f, 6.2831853f);
  const float amplitude = i_Style.Wobble * i_Style.Size;
  const float last = static_cast<float>(std::max<size_t>(points.size() - 1, 1));
  for (size_t i = 0; i < points.size(); ++i) {
    const float u = static_cast<float>(i) / last;
    const Vector2 tremor{Engine::Random::RangeInclusive(-1.0f, 1.0f) * i_Style.Tremor,
                         Engine::Random::RangeInclusive(-1.0f, 1.0f) * i_Style.Tremor};
    points[i] += drift.At(u, amplitude) + tremor;
  }
  if (i_Style.Seconds > 0.0f) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
      length += Vector2::Distance(points[i - 1], points[i]);
    stroke.m_Speed = std::max(length / i_Style.Seconds, kSlowestFinger);
  }
  stroke.m_Path = std::move(points);
  stroke.m_IsCorner = std::move(isCorner);
  return stroke;
}

std::vector<Vector2> DemoStroke::FramePositions(float i_FrameTime) const {
  std::vector<Vector2> frames;
  if (m_Path.empty()) return frames;
  frames.push_back(m_Path.front());
  const float step = m_Speed * std::max(i_FrameTime, kShortestFrame);
  Vector2 at = m_Path.front();
  size_t next = 1;
  while (next < m_Path.size()) {
    // Walk one frame's distance along the path, stopping early on a corner.
    float budget = step;
    while (next < m_Path.size()) {
      const float gap = Vector2::Distance(at, m_Path[next]);
      if (gap > budget) {
        at = Vector2::Lerp(at, m_Path[next], budget / gap);
        break;
      }
      budget -= gap;
      at = m_Path[next];
      const bool corner = m_IsCorner[next];
      ++next;
      if (corner) break;
    }
    frames.push_back(at);
  }
  return frames;
}

}  // namespace ZR::Game::Content
