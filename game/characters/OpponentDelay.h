// How long a computer opponent waits before its next action: the base delay drawn from the delay
// table, stretched by the opponent's lead over the player (step table) and by the player's level
// (level table). Written over any record with the table's field names, so the rule is tested on
// small tables and used on the configured one alike.
#pragma once

namespace ZR::Game::Characters {

class OpponentDelay final {
 public:
  // The factor for a lead of `i_Step` actions (positive: the opponent is ahead). Below the first
  // entry the first entry's factor holds, above the last the last one's; inside the table only
  // an entry with exactly that step counts, so gaps between entries mean 1. An empty table is 1.
  template <class Steps>
  static float StepFactor(const Steps& i_Steps, int i_Step) {
    if (i_Steps.empty()) return 1.0f;
    if (i_Step < i_Steps.front().Step) return i_Steps.front().Kof;
    if (i_Step > i_Steps.back().Step) return i_Steps.back().Kof;
    for (const auto& entry : i_Steps) {
      if (entry.Step == i_Step) return entry.Kof;
    }
    return 1.0f;
  }

  // The factor of the first entry for exactly that player level; 1 when none is for it.
  template <class Levels>
  static float LevelFactor(const Levels& i_Levels, int i_Level) {
    for (const auto& entry : i_Levels) {
      if (entry.Level == i_Level) return entry.Kof;
    }
    return 1.0f;
  }

  // One delay in seconds: a fresh draw of the table's base range (`m_Basic.Value()`, the one
  // random draw), times the step factor of the lead, times the level factor.
  template <class Table>
  static float GetDelay(const Table& i_Table, int i_Step, int i_Level) {
    float r = i_Table.m_Basic.Value();
    r *= StepFactor(i_Table.m_ExtraDelayKofSteps, i_Step);
    r *= LevelFactor(i_Table.m_ExtraDelayKofLevels, i_Level);
    return r;
  }
};

}  // namespace ZR::Game::Characters
