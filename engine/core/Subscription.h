// A scoped subscription token: the listener stays subscribed while the token lives.
#pragma once

#include <functional>
#include <utility>

namespace Engine {

// Runs its unsubscribe callback at most once, on Reset, destruction or move assignment over it;
// moving passes that duty on and leaves the source inactive.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe)
      : m_Unsubscribe(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept
      : m_Unsubscribe(std::exchange(other.m_Unsubscribe, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      m_Unsubscribe = std::exchange(other.m_Unsubscribe, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    // The member is emptied before the call, so a callback that gets back to this token's Reset
    // finds nothing to run.
    if (auto unsubscribe = std::exchange(m_Unsubscribe, {})) unsubscribe();
  }
  bool IsActive() const { return static_cast<bool>(m_Unsubscribe); }

 private:
  std::function<void()> m_Unsubscribe;
};

}  // namespace Engine
