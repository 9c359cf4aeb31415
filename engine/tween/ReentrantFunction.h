// A std::function that may be replaced while it is running: the replacement waits until the
// running call returns, so a callback that re-registers its own tween's callback never destroys
// itself mid-call.
#pragma once

#include <functional>
#include <utility>

namespace Engine::Tweening {

template <class Signature>
class ReentrantFunction;

template <class R, class... Args>
class ReentrantFunction<R(Args...)> {
 public:
  void Set(std::function<R(Args...)> function) {
    if (m_Running > 0) {
      m_Pending = std::move(function);
      m_HasPending = true;
    } else {
      m_Function = std::move(function);
    }
  }

  // Drops the function; only called when no call is running (storage is recycled between
  // updates).
  void Reset() {
    m_Function = nullptr;
    m_Pending = nullptr;
    m_HasPending = false;
  }

  explicit operator bool() const { return static_cast<bool>(m_Function); }

  R operator()(Args... args) {
    struct Guard {
      ReentrantFunction& self;
      ~Guard() {
        if (--self.m_Running == 0 && self.m_HasPending) {
          self.m_Function = std::move(self.m_Pending);
          self.m_Pending = nullptr;
          self.m_HasPending = false;
        }
      }
    };
    ++m_Running;
    Guard guard{*this};
    return m_Function(std::forward<Args>(args)...);
  }

 private:
  // Bookkeeping first: a call then reads a single cache line.
  int m_Running = 0;
  bool m_HasPending = false;
  std::function<R(Args...)> m_Function;
  std::function<R(Args...)> m_Pending;
};

}  // namespace Engine::Tweening
