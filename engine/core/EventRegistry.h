// Every event in the process registers here so a test fixture can clear all listeners at once.
#pragma once

#include <mutex>
#include <unordered_set>

namespace Engine {

class EventBase {
 public:
  EventBase();
  virtual ~EventBase();
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  virtual void Clear() = 0;
};

class EventRegistry {
 public:
  // Clears the listeners of every live event (static events included).
  static void ClearAllForTests();

 private:
  friend class EventBase;
  static std::mutex& Mutex();
  static std::unordered_set<EventBase*>& Events();
};

}  // namespace Engine
