// Field declarations and checks of the gesture catalogue asset.
#include "game/gestures/GestureTemplatesAsset.h"

#include <cmath>
#include <memory>
#include <set>

namespace ZR::Game::Data {
namespace {

using Asset = GestureTemplatesAsset;
// Template points lie in a unit box; a thousand is far outside it.
constexpr float kLargestCoordinate = 1000.0f;

}  // namespace

void DescribeRecord(Engine::RecordSchema<Asset::Line>& r) {
  r.Field("closed", &Asset::Line::closed);
  r.Field("points", &Asset::Line::points)
      .NonEmpty()
      .Check([](const std::vector<Engine::Vector2>& points) {
        // The bounds test is a negated <=, so a NaN coordinate, for which every comparison is
        // false, is refused too; exactly 1000 or -1000 still passes.
        for (const Engine::Vector2& p : points) {
          // Templates are drawn in a unit box; far-off points are damage, and the pictures made
          // of them (the tutorial's hand, the signs) would grow with them.
          if (!(std::abs(p.x) <= kLargestCoordinate && std::abs(p.y) <= kLargestCoordinate))
            return "points must lie within " + Engine::FormatNumber(kLargestCoordinate) +
                   " of the origin";
        }
        // An empty string means the value passed; any other text is the error message. The other
        // checks here follow the same convention.
        return std::string();
      });
}

void DescribeRecord(Engine::RecordSchema<Asset::Template>& r) {
  r.Field("id", &Asset::Template::id).Required().Check([](const std::string& id) {
    return id.empty() ? std::string("a template needs an id") : std::string();
  });
  r.Field("useLinesOrder", &Asset::Template::useLinesOrder);
  r.Field("useLinesDirections", &Asset::Template::useLinesDirections);
  r.Field("lines", &Asset::Template::lines).NonEmpty();
}

void DescribeRecord(Engine::RecordSchema<Asset::Gesture>& r) {
  // The field's default is None, which this check refuses, so a type must be written out for each
  // gesture.
  r.Field("type", &Asset::Gesture::type).Required().Check([](GestureType::eType t) {
    return t == GestureType::eType::None ? std::string("None is no drawable gesture")
                                         : std::string();
  });
  r.Field("chanceToSpawn", &Asset::Gesture::chanceToSpawn).Min(0);
  r.Field("scoreToAccept", &Asset::Gesture::scoreToAccept).Range(0.0f, 1.0f);
  r.Field("templates", &Asset::Gesture::templates).NonEmpty();
}

void DescribeRecord(Engine::RecordSchema<Asset>& r) {
  r.Field("format", &Asset::format).Range(1, 1);
  r.Field("gestures", &Asset::gestures).NonEmpty();
  // Ids must be unique across the whole catalogue, not just within one gesture, because the judge
  // maps a winning template back to the first entry holding its id. If Circle and then Loop both
  // held an id "a", a stroke matching Loop's template would be judged as Circle, against Circle's
  // score.
  r.Check([](const Asset& a) {
    std::set<std::string> ids;
    for (const Asset::Gesture& g : a.gestures) {
      for (const Asset::Template& t : g.templates) {
        // insert reports false in second when the id is already in the set, so the check stops at
        // the first repeat.
        if (!ids.insert(t.id).second) return "template id \"" + t.id + "\" is used twice";
      }
    }
    return std::string();
  });
}

GestureTemplatesAsset GestureTemplatesAsset::Load(const Engine::Assets& assets,
                                                  std::string_view path) {
  return assets.Load<GestureTemplatesAsset>(path);
}

// Builds fresh patterns on each call and copies ids and points into them, so the entries don't
// depend on this asset staying alive. File order is kept because the judge's lookups take the
// first match.
std::vector<GestureJudge::Entry> GestureTemplatesAsset::ToEntries() const {
  std::vector<GestureJudge::Entry> entries;
  entries.reserve(gestures.size());
  for (const Gesture& g : gestures) {
    GestureJudge::Entry entry;
    entry.Type = g.type;
    entry.ChanceToSpawn = g.chanceToSpawn;
    entry.ScoreToAccept = g.scoreToAccept;
    for (const Template& t : g.templates) {
      auto pattern = std::make_shared<GestureRecognizer::GesturePattern>();
      pattern->id = t.id;
      pattern->useLinesOrder = t.useLinesOrder;
      pattern->useLinesDirections = t.useLinesDirections;
      for (const Line& l : t.lines) {
        GestureRecognizer::GestureLine line;
        line.closedLine = l.closed;
        line.points = l.points;
        // The line is a local rebuilt on each pass, so it can be moved from; the asset's own
        // points were copied just above and stay intact.
        pattern->gesture.lines.push_back(std::move(line));
      }
      entry.Patterns.push_back(std::move(pattern));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace ZR::Game::Data
