// Event<Args...>: a multicast listener list. Raising is synchronous, in subscription order, over a
// snapshot: a listener added or removed while the event is being raised takes effect at the next
// raise (a listener removed mid-raise is still called this once, as with immutable delegate lists).
// Adding and removing are safe from any thread; raising happens on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/EventRegistry.h"
#include "engine/core/Subscription.h"

namespace Engine {

using ListenerId = uint64_t;

template <class... Args>
class Event final : public EventBase {
 public:
  using Listener = std::function<void(Args...)>;

  Event() : m_State(std::make_shared<State>()) {}

  // Adds a listener; keep the id to remove it later.
  ListenerId Add(Listener listener) {
    std::lock_guard lock(m_State->mutex);
    const ListenerId id = ++m_State->nextId;
    auto next = std::make_shared<List>(*m_State->list);
    next->push_back(Entry{id, std::move(listener)});
    m_State->list = std::move(next);
    return id;
  }

  // Removes a listener by id; unknown ids are ignored.
  void Remove(ListenerId id) { RemoveFrom(*m_State, id); }

  // Adds a listener for as long as the returned token lives. The token may outlive the event.
  [[nodiscard]] Subscription Subscribe(Listener listener) {
    const ListenerId id = Add(std::move(listener));
    std::weak_ptr<State> weak = m_State;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) RemoveFrom(*state, id);
    });
  }

  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(m_State->mutex);
      snapshot = m_State->list;
    }
    for (const Entry& entry : *snapshot) entry.listener(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  size_t ListenerCount() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->list->size();
  }

  void Clear() override {
    std::lock_guard lock(m_State->mutex);
    m_State->list = std::make_shared<List>();
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  using List = std::vector<Entry>;
  struct State {
    mutable std::mutex mutex;
    std::shared_ptr<const List> list = std::make_shared<List>();
    ListenerId nextId = 0;
  };

  static void RemoveFrom(State& state, ListenerId id) {
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<List>();
    next->reserve(state.list->size());
    for (const Entry& entry : *state.list) {
      if (entry.id != id) next->push_back(entry);
    }
    state.list = std::move(next);
  }

  std::shared_ptr<State> m_State;
};

}  // namespace Engine
