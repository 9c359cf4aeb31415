// One duellist of the magic duel: its beam (set in the template), its character (created on the
// duel's first frame) and the hits it has scored in this duel.
#pragma once

#include "engine/core/Ref.h"
#include "game/characters/CharacterBase.h"
#include "game/minigames/magicduel/MagicDuelLaser.h"

namespace ZR::Game::Objects {

struct MagicCharacterData {
  // The field bears its type's name, so the type is spelt qualified.
  Engine::Ref<Objects::MagicDuelLaser> MagicDuelLaser;
  Engine::Ref<Characters::CharacterBase> Character;
  int GestureCount = 0;
};

}  // namespace ZR::Game::Objects
