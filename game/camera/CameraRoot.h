// The world camera's rig: this root follows a target (the player's body, the lobby's camera point
// or the origin), the rotator below it gives the viewing direction and the hand below the
// rotator the camera's offset. Every phase of the tournament picks a pose from the camera table,
// jumped to or flown to; each mini-game names its own poses through its content, and one that
// names none is framed by the live shot its content gives.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/camera/FollowData.h"
#include "game/camera/MiniGameCameraPoses.h"
#include "game/camera/eTargetType.h"
#include "game/core/CameraVariablesEditor.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Characters {
class CharacterPlayer;
}
namespace ZR::Game::Objects {
class Lobby;
}

namespace ZR::Game::Cameras {

class CameraRoot final : public Engine::Component {
 public:
  using eCameraType = Data::GameConstants::eCameraType;
  using eGameCycleType = Data::GameConstants::eGameCycleType;

  // After every other LateUpdate: the camera sees where everything ended up this frame.
  static constexpr int kExecutionOrder = 10000;

  // Where the camera stands and looks, in world space, for a mini-game framed by a live shot.
  struct LiveShot {
    Engine::Vector3 Eye;
    Engine::Vector3 Aim;
  };
  // What the rig asks of the mini-game drawn or in play; installed by the scene, which knows the
  // mini-games' contents. Either may be empty.
  struct MiniGameFraming {
    // The drawn mini-game's poses; none to frame it by its live shot.
    std::function<std::optional<MiniGameCameraPoses>()> Poses;
    // The mini-game in play's live shot now; none while it has nothing to frame.
    std::function<std::optional<LiveShot>()> Shot;
  };

  // Stops the rotator's and the hand's tweens where they are, puts both on the pose and the
  // root's own rotation back to none.
  void SetTransformData(const Data::TransformData& i_Pose);
  // Flies the rotator and the hand to the record's chosen pose with its time, ease and delay.
  void startCameraAnimation(Data::CameraAnimationData& i_Animation);
  Engine::Vector3 Rotation() const;
  Engine::Vector3 HandPosition() const;
  // One following step over i_DeltaTime seconds.
  void UpdateFollor(float i_DeltaTime);

  eTargetType TargetType() const { return m_TargetType; }
  const FollowData& GetFollowData() const { return m_FollowData; }
  // The pose the phases asked for last (jumped to or flying to); nothing before the first.
  std::optional<eCameraType> CameraType() const { return m_CameraType; }
  // True while a mini-game without poses of its own is framed by its live shot.
  bool IsFollowingShot() const { return m_IsFollowingShot; }

  // --- wiring by the scene --------------------------------------------------------------------
  void SetRotator(Engine::Transform* i_Rotator) { m_Rotator = i_Rotator; }
  void SetHand(Engine::Transform* i_Hand) { m_Hand = i_Hand; }
  void SetFollowData(const FollowData& i_Data) { m_FollowData = i_Data; }
  void SetTargetType(eTargetType i_Type) { m_TargetType = i_Type; }
  void SetMiniGameFraming(MiniGameFraming i_Framing) { m_Framing = std::move(i_Framing); }

 protected:
  void Start() override;
  void OnDestroy() override { m_Subscriptions.clear(); }
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void gameCycleUpdatedCallback(eGameCycleType i_Phase);
  void feverUpdatedCallback(bool i_IsFever);
  // Jumps to, or flies to, the table's record of that pose; a pose the table lacks is skipped.
  void jumpTo(eCameraType i_Type);
  void flyTo(eCameraType i_Type);
  Engine::Routine qualifiedCoroutine();
  // The point the root follows now; the origin when the player or the lobby cannot be found.
  Engine::Vector3 targetPosition();
  // A mini-game without poses: the rotator and the hand take the live shot's direction and
  // distance, and the root follows its aim.
  void applyLiveShot();
  void killTweens();

  Engine::Ref<Engine::Transform> m_Rotator;
  Engine::Ref<Engine::Transform> m_Hand;
  FollowData m_FollowData;
  eTargetType m_TargetType = eTargetType::Lobby;
  Engine::Ref<Characters::CharacterPlayer> m_CharacterPlayer;
  Engine::Ref<Objects::Lobby> m_Lobby;

  MiniGameFraming m_Framing;
  // The poses of the mini-game on screen, from its MiniGame phase to the next lobby phase.
  std::optional<MiniGameCameraPoses> m_Poses;
  bool m_IsFollowingShot = false;
  std::optional<LiveShot> m_Shot;
  std::optional<eCameraType> m_CameraType;
  eGameCycleType m_Phase = eGameCycleType::LobbyWelcome;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::Cameras
