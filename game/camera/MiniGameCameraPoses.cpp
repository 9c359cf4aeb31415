// The JSON fields of a mini-game's camera poses.
#include "game/camera/MiniGameCameraPoses.h"

namespace ZR::Game::Cameras {

void DescribeRecord(Engine::RecordSchema<MiniGameCameraPoses>& r) {
  r.Field("Game", &MiniGameCameraPoses::Game);
  r.Field("Target", &MiniGameCameraPoses::Target);
  r.Field("Win", &MiniGameCameraPoses::Win);
  r.Field("WinFollowsPlayer", &MiniGameCameraPoses::WinFollowsPlayer);
  r.Field("HasFeverPose", &MiniGameCameraPoses::HasFeverPose);
  r.Field("Fever", &MiniGameCameraPoses::Fever);
}

}  // namespace ZR::Game::Cameras
