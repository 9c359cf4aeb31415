// The JSON fields of the records in MiniGameBalloonWarData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/MiniGameBalloonWarData.h"

#include "game/core/RangeRules.h"

namespace ZR::Game::Data {

namespace {

// No prize is worth, and no round asks for, more than this: a target of a million would keep the
// round going for tens of thousands of prizes, and the scores gained stay far from overflowing.
constexpr int32_t kHighestScore = 10'000;

}  // namespace

void DescribeRecord(Engine::RecordSchema<PrizeScoreData>& r) {
  // A prize worth nothing could leave a round that nobody reaches the target of.
  r.Field("Score1", &PrizeScoreData::Score1).Range(1, kHighestScore);
  r.Field("Score2", &PrizeScoreData::Score2).Range(1, kHighestScore);
  r.Field("Score3", &PrizeScoreData::Score3).Range(1, kHighestScore);
}

void DescribeRecord(Engine::RecordSchema<PrizeBalloonChanceData>& r) {
  // Weights of the draw of a prize's balloon count, in any proportion; all 0 give one balloon.
  r.Field("m_Chance1", &PrizeBalloonChanceData::m_Chance1).Range(0, 1000);
  r.Field("m_Chance2", &PrizeBalloonChanceData::m_Chance2).Range(0, 1000);
  r.Field("m_Chance3", &PrizeBalloonChanceData::m_Chance3).Range(0, 1000);
}

void DescribeRecord(Engine::RecordSchema<MiniGameBalloonWarData>& r) {
  // The target a round is won at.
  r.Field("Score", &MiniGameBalloonWarData::Score).Range(1, kHighestScore);
  r.Field("PrizeScore", &MiniGameBalloonWarData::PrizeScore);
  r.Field("PrizeBalloonChance", &MiniGameBalloonWarData::PrizeBalloonChance);
  r.Field("m_PlayerCount", &MiniGameBalloonWarData::m_PlayerCount)
      .Check(RangeWithin<RangeIntValue>(0, 100));
}

}  // namespace ZR::Game::Data
