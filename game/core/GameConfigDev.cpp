// The JSON fields of the records in GameConfigDev.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/GameConfigDev.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<GameConfigDev>& r) {
  r.Field("MaterialData", &GameConfigDev::MaterialData);
  r.Field("Prefabs", &GameConfigDev::Prefabs);
}

}  // namespace ZR::Game::Data
