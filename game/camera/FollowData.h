// How the camera rig's root follows its target: when the step runs, whether it runs at all,
// whether the root is glued to the target horizontally, and how far and how softly it may lag
// behind it vertically and along each horizontal axis.
#pragma once

#include <cstdint>

#include "engine/assets/EnumNames.h"
#include "engine/assets/RecordSchema.h"

namespace ZR::Game::Cameras {

struct FollowData {
  // LateUpdate: once per frame after every frame update, with the frame's time; FixedUpdate:
  // once per physics step, with the step's time.
  enum class eUpdateType : int32_t { LateUpdate = 0, FixedUpdate = 1 };

  eUpdateType UpdateType = eUpdateType::LateUpdate;
  bool IsWork = true;
  bool PlayerPosition = false;
  float MaxDeltaY = 2.0f;
  // Share of the gap closed per second (a step closes DampingY x dt of it, all of it from 1).
  float DampingY = 4.0f;
  float MaxDeltaXZ = 2.0f;
  float DampingXZ = 4.0f;

  friend void DescribeRecord(Engine::RecordSchema<FollowData>& r);
};

}  // namespace ZR::Game::Cameras

GG_ENUM_NAMES(ZR::Game::Cameras::FollowData::eUpdateType, LateUpdate, FixedUpdate);
