// Hand-drawn-looking strokes of every gesture type, made from a few prototypes of how people draw
// each shape (directions, start points, mirrored variants) with random wobble, rotation, aspect,
// rounded corners and finger noise. The development strokes cover only some types; these give the
// others a measured, if synthetic, acceptance rate. Seeded: the same strokes on every run.
#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "game/gestures/GestureType.h"
#include "game/gestures/recognizer/GestureData.h"

namespace GestureTest {

class SyntheticStrokes {
 public:
  using eType = ZR::Game::Data::GestureType::eType;
  using Points = std::vector<Engine::Vector2>;

  explicit SyntheticStrokes(unsigned seed) : m_Random(seed) {}

  // One stroke of the type, in screen pixels (y up).
  GestureRecognizer::GestureData Make(eType type) {
    Points shape = Prototype(type);
    Perturb(shape, type == eType::Circle || type == eType::Loop);
    GestureRecognizer::GestureData data;
    data.lines.push_back({Sample(shape), false});
    return data;
  }

 private:
  float Uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(m_Random);
  }
  float Normal(float sigma) { return std::normal_distribution<float>(0.0f, sigma)(m_Random); }
  bool Coin() { return std::bernoulli_distribution(0.5)(m_Random); }

  static Points Mirror(Points p) {
    for (auto& v : p) v.x = 1.0f - v.x;
    return p;
  }
  static Points Reverse(Points p) { return Points(p.rbegin(), p.rend()); }

  Points Either(Points p) { return Coin() ? Reverse(std::move(p)) : p; }

  Points Closed(Points corners) {
    // Start at any corner, go either way, end back at the start (sometimes a little past it).
    const int n = static_cast<int>(corners.size());
    const int start = std::uniform_int_distribution<int>(0, n - 1)(m_Random);
    const bool reverse = Coin();
    Points p;
    for (int k = 0; k <= n; ++k) {
      const int i = reverse ? (start - k + 2 * n) % n : (start + k) % n;
      p.push_back(corners[static_cast<std::size_t>(i)]);
    }
    if (Coin()) {
      const auto& a = p[p.size() - 1];
      const auto& b = p[1];
      p.push_back(a + (b - a) * Uniform(0.05f, 0.2f));
    }
    return p;
  }

  Points Prototype(eType type) {
    switch (type) {
      case eType::LineH:
        return Either({{0, 0.5f}, {1, 0.5f}});
      case eType::LineV:
        return Either({{0.5f, 1}, {0.5f, 0}});
      case eType::Circle: {
        const float start = Uniform(0.0f, 6.2831853f);
        const float sweep = Uniform(5.9f, 6.7f) * (Coin() ? 1.0f : -1.0f);
        Points p;
        for (int i = 0; i <= 40; ++i) {
          const float a = start + sweep * static_cast<float>(i) / 40.0f;
          p.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
        }
        return p;
      }
      case eType::Square:
        return Closed({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
      case eType::Triangle:
        return Closed({{0.5f, 1}, {0, 0}, {1, 0}});
      case eType::V_Down:
        return Either({{0, 1}, {0.5f, 0}, {1, 1}});
      case eType::V_Up:
        return Either({{0, 0}, {0.5f, 1}, {1, 0}});
      case eType::Z:
        return {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
      case eType::N:
        return {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
      case eType::Bolt: {
        const Points bolt{{0.6f, 1}, {0.15f, 0.45f}, {0.85f, 0.55f}, {0.4f, 0}};
        return Coin() ? Mirror(bolt) : bolt;
      }
      case eType::Loop: {
        const Points loop{{0, 0.05f},     {0.3f, 0.1f},  {0.55f, 0.3f}, {0.65f, 0.55f},
                          {0.55f, 0.85f}, {0.4f, 0.85f}, {0.33f, 0.6f}, {0.45f, 0.3f},
                          {0.7f, 0.1f},   {1, 0.05f}};
        return Coin() ? Mirror(loop) : loop;
      }
      case eType::Right:
        return Either({{0, 1}, {1, 0.5f}, {0, 0}});
      case eType::Left:
        return Either({{1, 1}, {0, 0.5f}, {1, 0}});
      case eType::W:
        return Either({{0, 1}, {0.25f, 0}, {0.5f, 0.75f}, {0.75f, 0}, {1, 1}});
      default:
        return {{0, 0}};
    }
  }

  void Perturb(Points& p, bool smooth) {
    const float wobble = 0.04f;
    for (auto& v : p) v += Engine::Vector2(Normal(wobble), Normal(wobble));
    const float aspect = std::exp(Uniform(-0.25f, 0.25f));
    const float angle = Uniform(-0.1f, 0.1f);
    for (auto& v : p) {
      const Engine::Vector2 c(v.x - 0.5f, v.y - 0.5f);
      const Engine::Vector2 s(c.x * aspect, c.y / aspect);
      v = Engine::Vector2(s.x * std::cos(angle) - s.y * std::sin(angle),
                          s.x * std::sin(angle) + s.y * std::cos(angle));
    }
    // Fingers round corners off: one light pass of corner cutting on half the strokes.
    const int passes = smooth ? 0 : std::uniform_int_distribution<int>(0, 1)(m_Random);
    for (int k = 0; k < passes; ++k) {
      Points cut{p.front()};
      for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        cut.push_back(p[i] * 0.9f + p[i + 1] * 0.1f);
        cut.push_back(p[i] * 0.1f + p[i + 1] * 0.9f);
      }
      cut.push_back(p.back());
      p = cut;
    }
  }

  // Finger positions along the shape every few pixels, with a little noise, at a random size.
  Points Sample(const Points& shape) {
    const float size = Uniform(150.0f, 400.0f);
    const Engine::Vector2 offset(Uniform(100, 600), Uniform(200, 1200));
    const float step = Uniform(3.5f, 12.0f);
    Points out;
    for (std::size_t i = 0; i + 1 < shape.size(); ++i) {
      const Engine::Vector2 a = shape[i] * size, b = shape[i + 1] * size;
      const int n = 1 + static_cast<int>(Engine::Vector2::Distance(a, b) / step);
      for (int k = 0; k < n; ++k) {
        const Engine::Vector2 q = a + (b - a) * (static_cast<float>(k) / static_cast<float>(n));
        out.push_back(q + offset + Engine::Vector2(Normal(0.8f), Normal(0.8f)));
      }
    }
    out.push_back(shape.back() * size + offset);
    return out;
  }

  std::mt19937 m_Random;
};

}  // namespace GestureTest
