// The template cache. The comparison with the source lines is bitwise, so it costs a few hundred
// bytes compared per template and recognition, against the thousands of trigonometric calls a
// preparation costs.
#include "game/gestures/recognizer/PatternCache.h"

#include <cstring>

namespace GestureRecognizer {

namespace {

bool SameLines(const GestureData& a, const GestureData& b) {
  if (a.lines.size() != b.lines.size()) return false;
  for (std::size_t i = 0; i < a.lines.size(); ++i) {
    const GestureLine& la = a.lines[i];
    const GestureLine& lb = b.lines[i];
    if (la.closedLine != lb.closedLine || la.points.size() != lb.points.size()) return false;
    if (!la.points.empty() && std::memcmp(la.points.data(), lb.points.data(),
                                          la.points.size() * sizeof(la.points[0])) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool PatternCache::Matches(const Entry& entry, const GesturePatternPtr& pattern) {
  const GesturePatternPtr owner = entry.owner.lock();
  if (!owner || owner != pattern) return false;
  const GesturePattern& current = *owner;
  return entry.useLinesDirections == current.useLinesDirections &&
         SameLines(entry.source, current.gesture);
}

std::shared_ptr<const PreparedPattern> PatternCache::Get(const GesturePatternPtr& pattern,
                                                         bool normalizeScale) {
  const Key key{pattern.get(), normalizeScale};
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto found = m_Entries.find(key);
    if (found != m_Entries.end() && Matches(found->second, pattern)) return found->second.prepared;
  }
  // Built outside the lock so that recognitions on other threads are not held up; two threads
  // preparing the same template build equal entries, and the later one is kept.
  Entry entry;
  entry.owner = pattern;
  entry.source = pattern->gesture;
  entry.useLinesDirections = pattern->useLinesDirections;
  entry.prepared = PreparedPattern::Build(*pattern, normalizeScale);
  std::shared_ptr<const PreparedPattern> prepared = entry.prepared;
  std::lock_guard<std::mutex> lock(m_Mutex);
  ++m_Builds;
  m_Entries.insert_or_assign(key, std::move(entry));
  if (m_Entries.size() > kMaxEntries) Trim();
  return prepared;
}

void PatternCache::Trim() {
  for (auto it = m_Entries.begin(); it != m_Entries.end();) {
    it = it->second.owner.expired() ? m_Entries.erase(it) : std::next(it);
  }
  if (m_Entries.size() > kMaxEntries) m_Entries.clear();
}

std::size_t PatternCache::Size() const {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Entries.size();
}

std::size_t PatternCache::BuildCount() const {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Builds;
}

}  // namespace GestureRecognizer
