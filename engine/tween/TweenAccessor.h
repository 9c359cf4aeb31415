// How a tween reads and writes the value it animates: a plain pointer, a pair of function
// pointers sharing a context (the fast form for component shortcuts), or std::function getter and
// setter (the general form).
#pragma once

#include <functional>
#include <utility>

namespace Engine::Tweening {

template <class T>
class TweenAccessor {
 public:
  using Getter = T (*)(void* context);
  using Setter = void (*)(void* context, T value);

  enum class Mode { Pointer, Function, StdFunction };

  // The tween reads and writes *target directly; target must outlive the tween (give the tween
  // a liveness check through SetTarget when it may not).
  TweenAccessor(T* target)
      : m_Mode(Mode::Pointer), m_Context(target) {}  // NOLINT: implicit by design

  TweenAccessor(Getter getter, Setter setter, void* context)
      : m_Mode(Mode::Function), m_Getter(getter), m_Setter(setter), m_Context(context) {}

  TweenAccessor(std::function<T()> getter, std::function<void(T)> setter)
      : m_Mode(Mode::StdFunction), m_StdGetter(std::move(getter)), m_StdSetter(std::move(setter)) {}

  Mode GetMode() const { return m_Mode; }
  Getter GetGetter() const { return m_Getter; }
  Setter GetSetter() const { return m_Setter; }
  void* Context() const { return m_Context; }
  std::function<T()>& StdGetter() { return m_StdGetter; }
  std::function<void(T)>& StdSetter() { return m_StdSetter; }

  // A usable accessor: a pointer that is not null, or both functions present.
  bool IsValid() const {
    switch (m_Mode) {
      case Mode::Pointer:
        return m_Context != nullptr;
      case Mode::Function:
        return m_Getter != nullptr && m_Setter != nullptr;
      case Mode::StdFunction:
        return m_StdGetter && m_StdSetter;
    }
    return false;
  }

 private:
  Mode m_Mode;
  Getter m_Getter = nullptr;
  Setter m_Setter = nullptr;
  void* m_Context = nullptr;
  std::function<T()> m_StdGetter;
  std::function<void(T)> m_StdSetter;
};

}  // namespace Engine::Tweening
