// The configuration asset of the game: one tree of plain records, one branch per subsystem,
// loaded once from "config/GameConfig.json" and never written at run time, except that a new
// tournament re-draws the per-tournament values (InitNewGame).
#pragma once

#include <string>

#include "game/core/CameraVariablesEditor.h"
#include "game/core/CharactersData.h"
#include "game/core/DebugVariablesEditor.h"
#include "game/core/FadeData.h"
#include "game/core/GameConfigBase.h"
#include "game/core/GamePlayVariablesEditor.h"
#include "game/core/GesturesData.h"
#include "game/core/HUDVariablesEditor.h"
#include "game/core/InputVariablesEditor.h"
#include "game/core/LevelsVariablesEditor.h"
#include "game/core/PlayerVariablesEditor.h"
#include "game/core/SettingsData.h"

namespace ZR::Game::Data {

class GameConfig final : public ZandrelSDKSlim::GameConfigBase {
 public:
  static constexpr const char* kAssetPath = "config/GameConfig.json";

  CharactersData Characters;
  SettingsData Settings;
  Data::GesturesData GesturesData;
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

  template <class V>
  void Visit(V& v) {
    VisitBase(v);
    v("Characters", Characters);
    v("Settings", Settings);
    v("GesturesData", GesturesData);
    v("Debug", Debug);
    v("Input", Input);
    v("GamePlay", GamePlay);
    v("Levels", Levels);
    v("HUD", HUD);
    v("Player", Player);
    v("Camera", Camera);
    v("FadeData", FadeData);
    const GestureData::eType* missing = MissingLevelGesture();
    v.Check(missing == nullptr, "Levels",
            std::string("a level entry lists the gesture type ") +
                (missing ? std::string(ZandrelSDKSlim::EnumName(*missing)) : std::string()) +
                ", which has no entry in GesturesData.Gestures");
  }

  // The first gesture type a level entry lists that the catalogue lacks, or null.
  const GestureData::eType* MissingLevelGesture() const;
};

}  // namespace ZR::Game::Data
