// A copyable list of callbacks for the ad request records: each request copies the global
// record's lists into its own, so the lists are values (copying copies the handlers), unlike the
// engine's shared events. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace ZandrelSDKSlim {

template <class... Args>
class AdCallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  // An empty callback adds nothing and yields id 0.
  uint64_t Add(Callback i_Callback) {
    if (!i_Callback) return 0;
    m_Entries.push_back({++s_NextId, std::move(i_Callback)});
    return m_Entries.back().id;
  }
  void Remove(uint64_t i_Id) {
    std::erase_if(m_Entries, [i_Id](const Entry& e) { return e.id == i_Id; });
  }
  // The callback stays in this list while the returned token lives (the list must outlive it:
  // meant for the ads manager's global records, which live as long as the program).
  Engine::Subscription Subscribe(Callback i_Callback) {
    const uint64_t id = Add(std::move(i_Callback));
    return Engine::Subscription([this, id] { Remove(id); });
  }
  void Append(const AdCallbackList& i_Other) {
    m_Entries.insert(m_Entries.end(), i_Other.m_Entries.begin(), i_Other.m_Entries.end());
  }
  bool Empty() const { return m_Entries.empty(); }
  size_t Count() const { return m_Entries.size(); }

  // Over a snapshot: a handler that resets the record while it runs does not cut the raise short.
  void Raise(Args... i_Args) const {
    const std::vector<Entry> snapshot = m_Entries;
    for (const Entry& entry : snapshot) entry.callback(i_Args...);
  }

 private:
  struct Entry {
    uint64_t id;
    Callback callback;
  };
  std::vector<Entry> m_Entries;
  static inline uint64_t s_NextId = 0;
};

}  // namespace ZandrelSDKSlim
