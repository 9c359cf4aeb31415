// The world camera's rig in the scene: the root that follows, the rotator and the hand that
// carries the camera, the narrow-screen field of view, and the interface's camera singleton. The
// rig learns each mini-game's poses and live shot from the mini-games' contents; its following
// values come from "camera/rig.json", its poses from the configuration's camera table.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/RecordSchema.h"
#include "engine/core/Ref.h"
#include "game/camera/CameraFOVSize.h"
#include "game/camera/CameraRoot.h"
#include "game/camera/CameraUI.h"
#include "game/camera/FollowData.h"

namespace Engine {
class Assets;
class Camera;
class GameObject;
class World;
}  // namespace Engine

namespace ZR::Game::Data {
struct CameraVariablesEditor;
}

namespace ZR::Game::Content {

class MiniGameContents;

struct CameraRigData {
  Cameras::FollowData Follow;
  float MinWH = Cameras::CameraFOVSize::kMinWH;

  friend void DescribeRecord(Engine::RecordSchema<CameraRigData>& r);
};

struct CameraRigHandles {
  Engine::Ref<Cameras::CameraRoot> Root;
  Engine::Ref<Cameras::CameraFOVSize> FieldOfView;
  Engine::Ref<Cameras::CameraUI> UI;
};

class CameraContent final {
 public:
  static constexpr const char* kAssetPath = "camera/rig.json";

  // Reads the rig's values. Throws Engine::AssetError naming the file and the field.
  static CameraContent Load(const Engine::Assets& i_Assets);
  explicit CameraContent(CameraRigData i_Data) : m_Data(i_Data) {}

  // Refuses a camera table without a pose the rig takes: one of the lobby's, or one a built
  // mini-game names. Engine::AssetError naming `i_File` and the table's JSON path.
  static void CheckTable(const Data::CameraVariablesEditor& i_Table,
                         const MiniGameContents& i_MiniGames, std::string_view i_File);

  // Builds the rig and puts the world camera's object on its hand (its pose from then on the
  // rig's); the interface camera, when given, becomes CameraUI's.
  CameraRigHandles Build(Engine::World& i_World, Engine::GameObject& i_WorldCamera,
                         Engine::Camera* i_UICamera,
                         std::shared_ptr<const MiniGameContents> i_MiniGames) const;

  const CameraRigData& Data() const { return m_Data; }

 private:
  CameraRigData m_Data;
};

}  // namespace ZR::Game::Content
