// The configuration asset of the game: one tree of plain records, one branch per subsystem,
// loaded once from "config/GameConfig.json" (the gesture catalogue from its own file) and never
// written at run time, except that a new tournament re-draws the per-tournament values
// (InitNewGame).
#pragma once

#include <string>

#include "engine/assets/RecordSchema.h"
#include "game/core/CameraVariablesEditor.h"
#include "game/core/CharactersData.h"
#include "game/core/DebugVariablesEditor.h"
#include "game/core/FadeData.h"
#include "game/core/GameConfigBase.h"
#include "game/core/GamePlayVariablesEditor.h"
#include "game/core/HUDVariablesEditor.h"
#include "game/core/LevelsVariablesEditor.h"
#include "game/core/PlayerVariablesEditor.h"
#include "game/core/SettingsData.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/gestures/InputVariablesEditor.h"

namespace ZR::Game::Data {

class GameConfig final : public ZandrelSDKSlim::GameConfigBase {
 public:
  static constexpr const char* kAssetPath = "config/GameConfig.json";

  CharactersData Characters;
  SettingsData Settings;
  // The gesture catalogue: its own asset ("gestures/templates.json"), loaded with this one.
  GestureTemplatesAsset GesturesData;
  DebugVariablesEditor Debug;
  InputVariablesEditor Input;
  GamePlayVariablesEditor GamePlay;
  LevelsVariablesEditor Levels;
  HUDVariablesEditor HUD;
  PlayerVariablesEditor Player;
  CameraVariablesEditor Camera;
  Data::FadeData FadeData;

  // A new tournament: the settings (the current colour scheme is applied), then the opponents'
  // skin and name pools.
  void InitNewGame();
  void Init() { InitNewGame(); }

  friend void DescribeRecord(Engine::RecordSchema<GameConfig>& r);

  // Reads "config/GameConfig.json" and the gesture catalogue it relies on, and checks that every
  // gesture type a level entry lists has a catalogue entry. Throws Engine::AssetError.
  static GameConfig LoadAsset(const Engine::Assets& assets);
};

}  // namespace ZR::Game::Data
