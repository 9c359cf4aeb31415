// The JSON fields of the records in MiniGameBalloonWarData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/MiniGameBalloonWarData.h"

#include "game/core/RangeRules.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<PrizeScoreData>& r) {
  r.Field("Score1", &PrizeScoreData::Score1);
  r.Field("Score2", &PrizeScoreData::Score2);
  r.Field("Score3", &PrizeScoreData::Score3);
}

void DescribeRecord(Engine::RecordSchema<PrizeBalloonChanceData>& r) {
  r.Field("m_Chance1", &PrizeBalloonChanceData::m_Chance1);
  r.Field("m_Chance2", &PrizeBalloonChanceData::m_Chance2);
  r.Field("m_Chance3", &PrizeBalloonChanceData::m_Chance3);
}

void DescribeRecord(Engine::RecordSchema<MiniGameBalloonWarData>& r) {
  r.Field("Score", &MiniGameBalloonWarData::Score);
  r.Field("PrizeScore", &MiniGameBalloonWarData::PrizeScore);
  r.Field("PrizeBalloonChance", &MiniGameBalloonWarData::PrizeBalloonChance);
  r.Field("m_PlayerCount", &MiniGameBalloonWarData::m_PlayerCount)
      .Check(RangeWithin<RangeIntValue>(0, 100));
}

}  // namespace ZR::Game::Data
