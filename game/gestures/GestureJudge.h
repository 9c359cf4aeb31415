// The decision the game makes about a finished stroke: load the templates of the gesture types
// the running mini-game accepts, recognize, map the best template back to its catalogue entry and
// accept it only when its score is strictly above that entry's ScoreToAccept. The capture
// component and the recognize command both go through this, so their verdicts cannot differ.
// Free of engine components: the capture polls the pending verdict once per frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/gestures/GestureType.h"
#include "game/gestures/recognizer/GestureData.h"
#include "game/gestures/recognizer/GesturePattern.h"
#include "game/gestures/recognizer/RecognitionJob.h"
#include "game/gestures/recognizer/RecognitionResult.h"
#include "game/gestures/recognizer/Recognizer.h"
#include "game/gestures/recognizer/Score.h"

namespace ZR::Game::Data {

class GestureJudge {
 public:
  using eType = GestureType::eType;

  // What the judge needs of a catalogue entry (its icon is of no concern here).
  struct Entry {
    eType Type = eType::None;
    std::vector<GestureRecognizer::GesturePatternPtr> Patterns;
    int32_t ChanceToSpawn = 0;
    float ScoreToAccept = 0.725f;

    // True when a template of this entry has the pattern's id (ordinal string equality).
    bool IsHavePattern(const GestureRecognizer::GesturePattern& pattern) const;
  };

  struct Verdict {
    // The accepted gesture type, or None.
    eType Type = eType::None;
    // The entry type of the best template whether or not it was accepted (None without one).
    eType MatchedType = eType::None;
    // The best template's id; empty when no template scored above 0.
    std::string PatternId;
    GestureRecognizer::Score Score = GestureRecognizer::Score::MaxDistance;
    bool Accepted = false;
    float score() const { return Score.score(); }
  };

  // A verdict being worked out on a worker thread.
  class Pending {
   public:
    Pending() = default;
    bool IsDone() { return m_Job.IsDone(); }
    // Waits for the recognition if it is still running.
    Verdict Result();

   private:
    friend class GestureJudge;
    std::shared_ptr<const std::vector<Entry>> m_Gestures;
    GestureRecognizer::RecognitionJob m_Job;
  };

  GestureJudge();
  explicit GestureJudge(std::vector<Entry> i_Gestures);

  const std::vector<Entry>& Gestures() const { return *m_Gestures; }

  // The first entry of that type, or null.
  const Entry* GetGesture(eType i_Type) const;
  // The first entry holding a template with the pattern's id, or null.
  const Entry* GetGesture(const GestureRecognizer::GesturePattern& i_Pattern) const;
  // For each type in order, all templates of its entry (a type listed twice gives its templates
  // twice; a type without an entry gives nothing).
  std::vector<GestureRecognizer::GesturePatternPtr> GetPatterns(
      const std::vector<eType>& i_Types) const;

  // The verdict on a recognition result.
  Verdict Decide(const GestureRecognizer::RecognitionResult& i_Result) const;

  // Clears the recognizer's templates, loads those of the accepted types and recognizes the raw
  // stroke with scale normalization, here and now.
  Verdict Judge(GestureRecognizer::Recognizer& i_Recognizer,
                const GestureRecognizer::GestureData& i_Stroke,
                const std::vector<eType>& i_Accepted) const;
  // The same, on a worker thread; the recognizer's list may be refilled at once for the next
  // stroke.
  Pending JudgeAsync(GestureRecognizer::Recognizer& i_Recognizer,
                     const GestureRecognizer::GestureData& i_Stroke,
                     const std::vector<eType>& i_Accepted) const;

 private:
  static Verdict Decide(const std::vector<Entry>& i_Gestures,
                        const GestureRecognizer::RecognitionResult& i_Result);
  void Load(GestureRecognizer::Recognizer& i_Recognizer,
            const std::vector<eType>& i_Accepted) const;

  std::shared_ptr<const std::vector<Entry>> m_Gestures;
};

}  // namespace ZR::Game::Data
