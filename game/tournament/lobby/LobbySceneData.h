// The editor-set values of the lobby template (assets/characters/lobby.json): the podium grid,
// the podium's animation variants, fall and box colours, and the 3D board's colours. The lobby
// template builder hands them to the lobby, its podiums and its board.
#pragma once

#include <vector>

#include "engine/assets/EaseNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "game/tournament/lobby/PositionData.h"

namespace ZR::Game::Objects {

// How an eliminated podium drops away: over Time seconds, by Position (added to its height).
struct FallData {
  float Time = 0.8f;
  float Position = -8.0f;
  Engine::Tweening::Ease Ease = Engine::Tweening::Ease::InQuad;

  friend void DescribeRecord(Engine::RecordSchema<FallData>& r);
};

struct PodiumData {
  std::vector<int> IdleIndexes;
  std::vector<int> DanceIndexes;
  Objects::FallData FallData;
  Engine::Color FallColor{0.42f, 0.44f, 0.49f, 1.0f};
  Engine::Color QualifiedColor{0.3f, 0.85f, 0.39f, 1.0f};

  friend void DescribeRecord(Engine::RecordSchema<PodiumData>& r);
};

struct BoardColorsData {
  Engine::Color Search = Engine::Color::blue();
  Engine::Color Remain = Engine::Color::yellow();
  Engine::Color Qualified = Engine::Color::green();

  friend void DescribeRecord(Engine::RecordSchema<BoardColorsData>& r);
};

struct LobbySceneData {
  static constexpr const char* kAssetPath = "characters/lobby.json";

  Objects::PositionData PositionData;
  PodiumData Podium;
  BoardColorsData Board;

  friend void DescribeRecord(Engine::RecordSchema<LobbySceneData>& r);
};

}  // namespace ZR::Game::Objects
