// The JSON fields of the records in CharacterBaseData.h and the rules their values keep: compiled
// once here rather than in every file that includes the header.
#include "game/core/CharacterBaseData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<CharacterBaseData>& r) {
  r.Field("m_MuscleProps", &CharacterBaseData::m_MuscleProps);
}

}  // namespace ZR::Game::Data
