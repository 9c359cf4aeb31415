// A value that changes over a particle's life: keys at normalised ages 0..1, read piecewise
// linearly; before the first key it holds the first value, after the last key the last. With no
// keys it reads as the neutral value it was made with (white for colours, 1 for sizes).
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class LifetimeCurve {
 public:
  struct Key {
    float time = 0.0f;
    T value{};
  };

  explicit LifetimeCurve(T neutral) : m_Neutral(neutral) {}

  // Keys in any order; they are kept sorted by time (ties keep the given order).
  void SetKeys(std::vector<Key> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    m_Keys = std::move(keys);
  }
  const std::vector<Key>& keys() const { return m_Keys; }
  bool empty() const { return m_Keys.empty(); }

  T Evaluate(float t) const {
    if (m_Keys.empty()) return m_Neutral;
    if (t <= m_Keys.front().time) return m_Keys.front().value;
    for (size_t i = 1; i < m_Keys.size(); ++i) {
      const Key& b = m_Keys[i];
      if (t > b.time) continue;
      const Key& a = m_Keys[i - 1];
      const float span = b.time - a.time;
      const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
      return a.value + (b.value - a.value) * f;
    }
    return m_Keys.back().value;
  }

 private:
  T m_Neutral;
  std::vector<Key> m_Keys;
};

}  // namespace Engine
