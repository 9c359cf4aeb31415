// The stroke verdict. Lookups walk the catalogue in order and the first match wins, so two
// entries sharing a template id give that template to the earlier entry.
#include "game/gestures/GestureJudge.h"

#include <utility>

namespace ZR::Game::Data {

using GestureRecognizer::GesturePattern;
using GestureRecognizer::GesturePatternPtr;

// Judges a stroke in two stages: Load fills the recognizer with the templates of the accepted
// types, then Decide finds the catalogue entry owning the best template and compares the score
// with that entry's threshold. Judge does both in one call, while JudgeAsync starts the
// recognition and leaves the decision to Pending::Result. The catalogue is a shared constant list,
// so a judge and its pending verdicts can hold the same one. Templates are matched by id, not by
// pointer, and null ones are skipped.
bool GestureJudge::Entry::IsHavePattern(const GesturePattern& pattern) const {
  for (const GesturePatternPtr& own : Patterns) {
    if (own && own->id == pattern.id) return true;
  }
  return false;
}

// Starts with an empty list rather than a null pointer, because the lookups dereference it without
// a check.
GestureJudge::GestureJudge() : m_Gestures(std::make_shared<const std::vector<Entry>>()) {}

GestureJudge::GestureJudge(std::vector<Entry> i_Gestures)
    : m_Gestures(std::make_shared<const std::vector<Entry>>(std::move(i_Gestures))) {}

const GestureJudge::Entry* GestureJudge::GetGesture(eType i_Type) const {
  for (const Entry& entry : *m_Gestures) {
    if (entry.Type == i_Type) return &entry;
  }
  return nullptr;
}

const GestureJudge::Entry* GestureJudge::GetGesture(const GesturePattern& i_Pattern) const {
  for (const Entry& entry : *m_Gestures) {
    if (entry.IsHavePattern(i_Pattern)) return &entry;
  }
  return nullptr;
}

// Templates come out in the order of the requested types. A type without an entry adds nothing,
// and a type listed twice adds its templates twice.
std::vector<GesturePatternPtr> GestureJudge::GetPatterns(const std::vector<eType>& i_Types) const {
  std::vector<GesturePatternPtr> patterns;
  for (eType type : i_Types) {
    const Entry* entry = GetGesture(type);
    if (!entry) continue;
    patterns.insert(patterns.end(), entry->Patterns.begin(), entry->Patterns.end());
  }
  return patterns;
}

GestureJudge::Verdict GestureJudge::Decide(
    const GestureRecognizer::RecognitionResult& i_Result) const {
  return Decide(*m_Gestures, i_Result);
}

GestureJudge::Verdict GestureJudge::Decide(const std::vector<Entry>& i_Gestures,
                                           const GestureRecognizer::RecognitionResult& i_Result) {
  Verdict verdict;
  // With no best template the verdict keeps its default values.
  if (!i_Result.gesture) return verdict;
  // Filled in before the threshold test, so a rejected stroke still reports its best template and
  // score.
  verdict.PatternId = i_Result.gesture->id;
  verdict.Score = i_Result.score;
  for (const Entry& entry : i_Gestures) {
    if (!entry.IsHavePattern(*i_Result.gesture)) continue;
    verdict.MatchedType = entry.Type;
    // Strictly above: a score equal to the threshold is a miss.
    verdict.Accepted = i_Result.score.score() > entry.ScoreToAccept;
    // Type is set only on acceptance, while MatchedType also names a near miss: with a threshold
    // of 0.8, a score of 0.75 sets MatchedType alone and 0.85 sets both.
    if (verdict.Accepted) verdict.Type = entry.Type;
    // Only the first owner is tested; a later entry with the same template and a lower threshold
    // gets no second chance.
    break;
  }
  return verdict;
}

void GestureJudge::Load(GestureRecognizer::Recognizer& i_Recognizer,
                        const std::vector<eType>& i_Accepted) const {
  // Replaces whatever the recognizer held; otherwise templates from an earlier stroke's types
  // would still compete.
  i_Recognizer.patterns.clear();
  const std::vector<GesturePatternPtr> patterns = GetPatterns(i_Accepted);
  i_Recognizer.patterns.insert(i_Recognizer.patterns.end(), patterns.begin(), patterns.end());
}

GestureJudge::Verdict GestureJudge::Judge(GestureRecognizer::Recognizer& i_Recognizer,
                                          const GestureRecognizer::GestureData& i_Stroke,
                                          const std::vector<eType>& i_Accepted) const {
  Load(i_Recognizer, i_Accepted);
  return Decide(i_Recognizer.Recognize(i_Stroke, true));
}

GestureJudge::Pending GestureJudge::JudgeAsync(GestureRecognizer::Recognizer& i_Recognizer,
                                               const GestureRecognizer::GestureData& i_Stroke,
                                               const std::vector<eType>& i_Accepted) const {
  Load(i_Recognizer, i_Accepted);
  Pending pending;
  // The pending verdict shares ownership of the catalogue, so it is decided by the entries in
  // force when the stroke was submitted, even if the judge is replaced meanwhile.
  pending.m_Gestures = m_Gestures;
  pending.m_Job = i_Recognizer.RecognizeAsync(i_Stroke, true);
  return pending;
}

GestureJudge::Verdict GestureJudge::Pending::Result() {
  // A Pending that did not come from JudgeAsync has no catalogue and yields a default verdict
  // without asking its job.
  if (!m_Gestures) return Verdict{};
  return Decide(*m_Gestures, m_Job.Result());
}

}  // namespace ZR::Game::Data
