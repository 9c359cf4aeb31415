// The camera rig's assembly and the check of the camera table.
#include "game/content/CameraContent.h"

#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/content/MiniGameContents.h"
#include "game/core/CameraVariablesEditor.h"
#include "game/core/GameConfig.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::Content {

namespace {

using eCameraType = Data::GameConstants::eCameraType;

// Asks the mini-game in play for its framing afresh on every call, so the rig gets a shot computed
// from the current scene and not a stored one. Only the position and target are passed on; the
// shot's field of view and follow sharpness stop here. No content, no mini-game object or no
// framing all give an empty result.
std::optional<Cameras::CameraRoot::LiveShot> LiveShotOf(const MiniGameContents& i_MiniGames) {
  const MiniGameContents::InPlay inPlay = i_MiniGames.Current();
  if (inPlay.Content == nullptr || inPlay.MiniGame == nullptr) return std::nullopt;
  const std::optional<CameraShot> shot = inPlay.Content->Framing(*inPlay.MiniGame);
  if (!shot) return std::nullopt;
  return Cameras::CameraRoot::LiveShot{shot->Position, shot->Target};
}

}  // namespace

void DescribeRecord(Engine::RecordSchema<CameraRigData>& r) {
  r.Field("Follow", &CameraRigData::Follow);
  // The lower bound keeps zero and negative values away from the field-of-view component, which
  // Build hands this number to as it stands.
  r.Field("MinWH", &CameraRigData::MinWH).Min(0.01f);
}

CameraContent CameraContent::Load(const Engine::Assets& i_Assets) {
  return CameraContent(i_Assets.Load<CameraRigData>(kAssetPath));
}

void CameraContent::CheckTable(const Data::CameraVariablesEditor& i_Table,
                               const MiniGameContents& i_MiniGames, std::string_view i_File) {
  // The lobby's poses are needed whichever mini-games are built, so they are listed outright; the
  // mini-games then add their own.
  std::vector<eCameraType> needed = {
      eCameraType::LobbyWelcome,         eCameraType::LobbySearch,
      eCameraType::SearchMiniGame,       eCameraType::LobbyQualifiedStart,
      eCameraType::LobbyQualifiedFinish, eCameraType::LobbyWinner};
  for (const MiniGameContents::Loaded& loaded : i_MiniGames.Contents()) {
    // An entry may have no content, and it names no poses, so it is skipped before the pointer is
    // used.
    if (!loaded.Content) continue;
    if (const auto poses = loaded.Content->CameraPoses()) {
      needed.push_back(poses->Game);
      needed.push_back(poses->Win);
      // The fever pose is asked for only when the mini-game says it has one, so a table without
      // that record still passes for the others.
      if (poses->HasFeverPose) needed.push_back(poses->Fever);
    }
  }
  // Two mini-games may name the same pose; it is then simply checked twice. The first pose that
  // fails ends the loading.
  for (eCameraType type : needed) {
    const Data::CameraAnimationData* found = nullptr;
    // The first record of a type is the one checked; a later duplicate is not looked at.
    for (const Data::CameraAnimationData& record : i_Table.m_Cameras) {
      if (record.CameraType == type) {
        found = &record;
        break;
      }
    }
    const std::string name(Engine::EnumToName(type).value_or("?"));
    if (found == nullptr) {
      throw Engine::AssetError(i_File, "/Camera/m_Cameras",
                               "no record for the camera pose " + name + ", which the rig takes");
    }
    // A record can exist and still list no pose, so finding the type is not enough.
    if (found->TransformArray.m_TransformDatas.empty()) {
      throw Engine::AssetError(i_File, "/Camera/m_Cameras",
                               "the record of the camera pose " + name + " lists no pose");
    }
  }
}

CameraRigHandles CameraContent::Build(Engine::World& i_World, Engine::GameObject& i_WorldCamera,
                                      Engine::Camera* i_UICamera,
                                      std::shared_ptr<const MiniGameContents> i_MiniGames) const {
  CameraRigHandles handles;
  Engine::GameObject& root = i_World.CreateGameObject("CameraRoot");
  Engine::GameObject& rotator = i_World.CreateGameObject("Rotator", &root);
  Engine::GameObject& hand = i_World.CreateGameObject("Hand", &rotator);
  i_WorldCamera.transform().SetParent(&hand.transform(), false);
  // Zeroing the local pose puts the camera exactly on the hand, whatever pose it had in the scene
  // before.
  i_WorldCamera.transform().SetLocalPosition(Engine::Vector3::zero());
  i_WorldCamera.transform().SetLocalRotation(Engine::Quaternion::identity());

  auto& rig = root.AddComponent<Cameras::CameraRoot>();
  rig.SetRotator(&rotator.transform());
  rig.SetHand(&hand.transform());
  rig.SetFollowData(m_Data.Follow);
  Cameras::CameraRoot::MiniGameFraming framing;
  if (i_MiniGames) {
    // The callback holds its own shared pointer, so the contents live as long as the rig keeps it.
    // It looks the mini-game up when called, and answers with nothing while there is no manager or
    // no content for the current game.
    framing.Poses = [contents = i_MiniGames]() -> std::optional<Cameras::MiniGameCameraPoses> {
      if (Managers::MiniGamesManager::IsInstanceNull()) return std::nullopt;
      const MiniGameContent* content =
          contents->Find(Managers::MiniGamesManager::Instance().CurrentMiniGame());
      return content != nullptr ? content->CameraPoses() : std::nullopt;
    };
    framing.Shot = [contents = i_MiniGames] { return LiveShotOf(*contents); };
  }
  rig.SetMiniGameFraming(std::move(framing));
  handles.Root = &rig;

  auto& fieldOfView = i_WorldCamera.AddComponent<Cameras::CameraFOVSize>();
  fieldOfView.SetCamera(i_WorldCamera.GetComponent<Engine::Camera>());
  fieldOfView.SetMinWH(m_Data.MinWH);
  handles.FieldOfView = &fieldOfView;

  // The interface camera is optional; without one the UI handle stays empty.
  if (i_UICamera != nullptr) {
    auto& ui = i_UICamera->gameObject().AddComponent<Cameras::CameraUI>();
    ui.SetCamera(i_UICamera);
    handles.UI = &ui;
  }
  // The welcome pose from the first frame, before the first phase asks for it.
  if (Data::GameConfig* config = Data::GameConfig::Instance()) {
    // Without a configuration, a welcome record or a pose in it, the rig is still returned, only
    // without this starting pose.
    if (Data::CameraAnimationData* welcome =
            config->Camera.GetCameraAnimation(eCameraType::LobbyWelcome)) {
      if (const Data::TransformData* pose = welcome->TransformArray.TransformData()) {
        rig.SetTransformData(*pose);
      }
    }
  }
  return handles;
}

}  // namespace ZR::Game::Content
