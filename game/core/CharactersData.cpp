// The JSON fields of the records in CharactersData.h and the rules their values keep: compiled once
// here rather than in every file that includes the header.
#include "game/core/CharactersData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<CharactersData>& r) {
  r.Field("CharacterPlayer", &CharactersData::CharacterPlayer);
  r.Field("CharacterEnemy", &CharactersData::CharacterEnemy);
  r.Field("CharacterBase", &CharactersData::CharacterBase);
}

}  // namespace ZR::Game::Data
