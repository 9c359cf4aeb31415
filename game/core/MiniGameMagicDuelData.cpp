// The JSON fields of the records in MiniGameMagicDuelData.h and the rules their values keep:
// compiled once here rather than in every file that includes the header.
#include "game/core/MiniGameMagicDuelData.h"

#include "engine/assets/AssetLimits.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<MiniGameMagicDuelData>& r) {
  // The beams meet at the lead's share of WinCount: a lead of 0 would decide before the first
  // hit and divide by nothing; beyond a hundred hits the duel outlasts any round.
  r.Field("WinCount", &MiniGameMagicDuelData::WinCount).Range(1, 100);
  r.Field("DelayToSetGameOver", &MiniGameMagicDuelData::DelayToSetGameOver)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
  r.Field("DelayToStartAttack", &MiniGameMagicDuelData::DelayToStartAttack)
      .Range(0.0f, Engine::AssetLimits::kLongestWaitSeconds);
}

}  // namespace ZR::Game::Data
