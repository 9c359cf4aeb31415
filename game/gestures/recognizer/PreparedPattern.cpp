// Preparing a template: the normalization a recognition would do, then the comparison form of
// every line in each direction the template allows.
#include "game/gestures/recognizer/PreparedPattern.h"

#include <algorithm>

#include "game/gestures/recognizer/GestureNormalizer.h"

namespace GestureRecognizer {

std::shared_ptr<const PreparedPattern> PreparedPattern::Build(const GesturePattern& pattern,
                                                              bool normalizeScale) {
  auto prepared = std::make_shared<PreparedPattern>();
  // An unusable template still yields an object, not null, but without lines and without usable
  // being set here, so callers must check that flag.
  if (!GestureNormalizer::IsUsable(pattern.gesture)) return prepared;
  const GestureData normalized = GestureNormalizer::NormalizeData(pattern.gesture, normalizeScale);
  prepared->usable = true;
  prepared->lines.reserve(normalized.lines.size());
  for (const GestureLine& line : normalized.lines) {
    Line entry;
    // Both directions go through the same closed or open choice, so forward and reversed have the
    // same form.
    auto make = [&](const std::vector<Engine::Vector2>& points) {
      return line.closedLine ? PreparedLine::Closed(points) : PreparedLine::Open(points);
    };
    entry.forward = make(line.points);
    if (!pattern.useLinesDirections) {
      // Reverses the resampled points, so both directions compare the same samples. The profiles
      // are built anew because directions and turns depend on the drawing order.
      std::vector<Engine::Vector2> reversed(line.points.rbegin(), line.points.rend());
      entry.hasReversed = true;
      entry.reversed = make(reversed);
    }
    prepared->lines.push_back(std::move(entry));
  }
  return prepared;
}

}  // namespace GestureRecognizer
