// The dispatcher's queue: producers only ever touch the incoming list under its lock; the main
// thread moves entries into its own schedule and runs them outside the lock.
#include "engine/core/MainThreadDispatcher.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

void MainThreadDispatcher::EnqueueAfter(float realSeconds, std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(m_Mutex);
  m_Incoming.push_back(Incoming{realSeconds < 0.0f ? 0.0f : realSeconds, std::move(action)});
}

size_t MainThreadDispatcher::PendingCount() const {
  std::lock_guard lock(m_Mutex);
  return m_Incoming.size() + m_Scheduled.size();
}

void MainThreadDispatcher::RunPending() {
  std::vector<Incoming> incoming;
  {
    std::lock_guard lock(m_Mutex);
    incoming.swap(m_Incoming);
  }
  const double now = Time::realtimeAsDouble();
  for (Incoming& in : incoming) {
    m_Scheduled.push_back(Scheduled{now + in.delay, m_NextOrder++, std::move(in.action)});
  }
  std::vector<Scheduled> due;
  auto notDue = std::stable_partition(m_Scheduled.begin(), m_Scheduled.end(),
                                      [now](const Scheduled& s) { return s.due <= now; });
  due.insert(due.end(), std::make_move_iterator(m_Scheduled.begin()),
             std::make_move_iterator(notDue));
  m_Scheduled.erase(m_Scheduled.begin(), notDue);
  std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Scheduled& s : due) s.action();
}

}  // namespace Engine
