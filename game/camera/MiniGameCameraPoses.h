// How the camera rig frames one mini-game: the pose it jumps to when the mini-game starts, what
// it follows while the mini-game plays, the pose it flies to when the player wins, and the pose
// it takes while the player's fever is on. Each mini-game's content reads its own from its asset.
#pragma once

#include "engine/assets/RecordSchema.h"
#include "game/camera/eTargetType.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Cameras {

struct MiniGameCameraPoses {
  using eCameraType = Data::GameConstants::eCameraType;

  eCameraType Game = eCameraType::RunnerGame;
  eTargetType Target = eTargetType::Player;
  eCameraType Win = eCameraType::RunnerWin;
  // The balloon fight ends on its winner wherever they stand.
  bool WinFollowsPlayer = false;
  // Without a fever pose the rig keeps its shot while the fever is on.
  bool HasFeverPose = false;
  eCameraType Fever = eCameraType::RunnerFever;

  friend void DescribeRecord(Engine::RecordSchema<MiniGameCameraPoses>& r);
};

}  // namespace ZR::Game::Cameras
