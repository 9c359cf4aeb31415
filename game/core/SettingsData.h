// The game-play settings branch of the configuration.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/core/ClaimAnimationV4Data.h"
#include "game/core/ColorSchemesData.h"
#include "game/core/FeverData.h"
#include "game/core/FeverProgressData.h"
#include "game/core/HapticSpawnData.h"
#include "game/core/LevelCompleteRewardData.h"
#include "game/core/LobbyData.h"
#include "game/core/MiniGamesData.h"
#include "game/core/TimerGoData.h"
#include "game/core/TutorialData.h"

namespace ZR::Game::Data {

struct SettingsData {
  // The drawing zone shows its panel only when true.
  bool ShowDrawPanel = true;
  HapticSpawnData Haptic;
  ClaimAnimationV4Data ClaimAnimationV4;
  TimerGoData TimerGo;
  // The member shares its type's name, so the type is qualified with Data::; unqualified, the name
  // would change meaning inside the struct.
  Data::ColorSchemesData ColorSchemesData;
  FeverProgressData FeverProgress;
  Data::FeverData FeverData;
  LevelCompleteRewardData LevelCompleteReward;
  TutorialData Tutorial;
  LobbyData Lobby;
  MiniGamesData MiniGames;

  // A new tournament's settings: the colour scheme of the current level is applied.
  void InitNewGame() const { ColorSchemesData.InitNewGame(); }

  friend void DescribeRecord(Engine::RecordSchema<SettingsData>& r);
};

}  // namespace ZR::Game::Data
