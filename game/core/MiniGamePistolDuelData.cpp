// The JSON fields of the records in MiniGamePistolDuelData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/MiniGamePistolDuelData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MiniGamePistolDuelData>& r) {
  r.Field("LiveCount", &MiniGamePistolDuelData::LiveCount);
  r.Field("DelayToCheckGameOver", &MiniGamePistolDuelData::DelayToCheckGameOver);
}

}  // namespace ZR::Game::Data
