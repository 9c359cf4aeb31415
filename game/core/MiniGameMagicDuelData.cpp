// The JSON fields of the records in MiniGameMagicDuelData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/MiniGameMagicDuelData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MiniGameMagicDuelData>& r) {
  r.Field("WinCount", &MiniGameMagicDuelData::WinCount);
  r.Field("DelayToSetGameOver", &MiniGameMagicDuelData::DelayToSetGameOver);
  r.Field("DelayToStartAttack", &MiniGameMagicDuelData::DelayToStartAttack);
}

}  // namespace ZR::Game::Data
