// Prepared templates kept between recognitions. An entry is reused only while its template is
// the same living object with the same lines and flags it was built from, so editing a template,
// replacing it, or refilling the recognizer's list can never make a recognition read stale data.
// Safe to share between threads.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "game/gestures/recognizer/GesturePattern.h"
#include "game/gestures/recognizer/PreparedPattern.h"

namespace GestureRecognizer {

class PatternCache {
 public:
  // Entries beyond this are dropped (templates that died first, then everything).
  static constexpr std::size_t kMaxEntries = 256;

  std::shared_ptr<const PreparedPattern> Get(const GesturePatternPtr& pattern, bool normalizeScale);

  std::size_t Size() const;
  // How many preparations Get has built (a test can see whether an entry was reused).
  std::size_t BuildCount() const;

 private:
  struct Entry {
    std::weak_ptr<const GesturePattern> owner;
    GestureData source;
    bool useLinesDirections = false;
    std::shared_ptr<const PreparedPattern> prepared;
  };
  using Key = std::pair<const GesturePattern*, bool>;

  static bool Matches(const Entry& entry, const GesturePatternPtr& pattern);
  void Trim();

  mutable std::mutex m_Mutex;
  std::map<Key, Entry> m_Entries;
  std::size_t m_Builds = 0;
};

}  // namespace GestureRecognizer
