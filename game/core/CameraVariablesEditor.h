// The camera table: one animation record per camera situation, each a list of poses with the
// chosen one and the tween that moves the rig there.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/EaseNames.h"
#include "engine/assets/RecordSchema.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/core/GameConstants.h"

namespace ZandrelSDKSlim {

struct CameraVariablesEditorBase {};

}  // namespace ZandrelSDKSlim

namespace ZR::Game::Data {

// A camera pose: the rotator's local Euler angles and the hand's local position.
struct TransformData {
  Engine::Vector3 RotatorRotation;
  Engine::Vector3 HandPosition;
  std::string Name;

  friend void DescribeRecord(Engine::RecordSchema<TransformData>& r);
};

struct TransformArrayData {
  std::vector<Data::TransformData> m_TransformDatas;
  int32_t m_CameraIndex = 0;

  // The chosen pose, its index first clamped into the list (stored back); null for no poses.
  const Data::TransformData* TransformData() {
    if (m_TransformDatas.empty()) return nullptr;
    m_CameraIndex = std::clamp(m_CameraIndex, 0, static_cast<int32_t>(m_TransformDatas.size()) - 1);
    return &m_TransformDatas[static_cast<size_t>(m_CameraIndex)];
  }

  friend void DescribeRecord(Engine::RecordSchema<TransformArrayData>& r);
};

struct CameraAnimationData {
  GameConstants::eCameraType CameraType = GameConstants::eCameraType::LobbyWelcome;
  bool IsWork = true;
  TransformArrayData TransformArray;
  float Time = 0.0f;
  Engine::Tweening::Ease Ease = Engine::Tweening::Ease::OutQuad;
  float Delay = 0.0f;

  friend void DescribeRecord(Engine::RecordSchema<CameraAnimationData>& r);
};

struct CameraVariablesEditor : ZandrelSDKSlim::CameraVariablesEditorBase {
  std::vector<CameraAnimationData> m_Cameras;

  // The first record of that camera situation, or null (the rig then skips the move).
  CameraAnimationData* GetCameraAnimation(GameConstants::eCameraType type) {
    for (CameraAnimationData& camera : m_Cameras) {
      if (camera.CameraType == type) return &camera;
    }
    return nullptr;
  }

  friend void DescribeRecord(Engine::RecordSchema<CameraVariablesEditor>& r);
};

}  // namespace ZR::Game::Data
