// A camera rig in a test world: the configuration's camera table with one pose per camera type,
// each told apart by its hand position (0, 1, -(10 + type)), flights of kFlightTime seconds, and
// the rig built as the scene builds it around a world camera.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraRoot.h"
#include "game/content/CameraContent.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConstants.h"
#include "tests/game/support/GameTestFixture.h"

namespace CameraTests {

using eCameraType = ZR::Game::Data::GameConstants::eCameraType;
using eGameCycleType = ZR::Game::Data::GameConstants::eGameCycleType;
using ZR::Game::Cameras::CameraRoot;
using ZR::Game::Cameras::eTargetType;
using ZR::Game::Cameras::MiniGameCameraPoses;

constexpr float kFlightTime = 0.2f;

inline Engine::Vector3 HandOf(eCameraType i_Type) {
  return {0.0f, 1.0f, -(10.0f + static_cast<float>(i_Type))};
}

// Every camera type's record, with its tell-tale pose.
inline void FillCameraTable(ZR::Game::Data::GameConfig& io_Config) {
  io_Config.Camera.m_Cameras.clear();
  for (int type = 0; type <= static_cast<int>(eCameraType::GameBalloonWarsWin); ++type) {
    ZR::Game::Data::CameraAnimationData record;
    record.CameraType = static_cast<eCameraType>(type);
    record.Time = kFlightTime;
    record.Ease = Engine::Tweening::Ease::Linear;
    record.TransformArray.m_TransformDatas.push_back(
        {{10.0f, 180.0f, 0.0f}, HandOf(record.CameraType), "pose"});
    io_Config.Camera.m_Cameras.push_back(record);
  }
}

class CameraRigFixture : public GameTests::GameTestFixture {
 protected:
  void SetUp() override {
    GameTestFixture::SetUp();
    auto config = std::make_unique<ZR::Game::Data::GameConfig>();
    FillCameraTable(*config);
    config->Settings.Lobby.Qualified.DelayStart = 0.5f;
    m_Config = config.get();
    ZR::Game::Data::GameConfig::SetInstance(std::move(config));
  }

  ZR::Game::Data::GameConfig& Config() { return *m_Config; }

  // The rig around a world camera of 60 degrees, as the scene builds it.
  CameraRoot& BuildRig(ZR::Game::Content::CameraRigData i_Data = {}) {
    cameraObject = &world().CreateGameObject("Main Camera");
    camera = &cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(60.0f);
    rigHandles =
        ZR::Game::Content::CameraContent(i_Data).Build(world(), *cameraObject, nullptr, nullptr);
    return *rigHandles.Root;
  }

  Engine::GameObject* cameraObject = nullptr;
  Engine::Camera* camera = nullptr;
  ZR::Game::Content::CameraRigHandles rigHandles;

 private:
  ZR::Game::Data::GameConfig* m_Config = nullptr;
};

}  // namespace CameraTests
