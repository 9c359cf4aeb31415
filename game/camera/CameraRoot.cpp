// The camera rig's poses per phase, its flights and jumps, and its following step.
#include "game/camera/CameraRoot.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/CharacterPlayer.h"
#include "game/core/GameConfig.h"
#include "game/managers/FeverManager.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tournament/lobby/Lobby.h"

namespace ZR::Game::Cameras {

namespace {

// One axis of the following step: inside the allowed lag the root closes the share
// i_Damping x i_DeltaTime of the gap; beyond it the lag is cut back to just inside the limit.
float FollowAxis(float i_Current, float i_Target, float i_MaxDelta, float i_Damping,
                 float i_DeltaTime) {
  // Keeps the cut-back lag just under the limit, so the next step towards an unmoved target takes
  // the damped branch. With current 0, target 5 and a limit of 2 the result is 3.00001; coming
  // from 10 it is 6.99999.
  constexpr float kInside = 0.00001f;
  if (std::fabs(i_Current - i_Target) <= i_MaxDelta) {
    // With a damping of 5 and a step of 0.02 s the share is 0.1, so a gap of 1 shrinks to 0.9.
    return Engine::Mathf::Lerp(i_Current, i_Target, i_Damping * i_DeltaTime);
  }
  return i_Target > i_Current ? i_Target - i_MaxDelta + kInside : i_Target + i_MaxDelta - kInside;
}

// Null when there is no configuration, so every caller checks the result.
Data::CameraAnimationData* Record(Data::GameConstants::eCameraType i_Type) {
  Data::GameConfig* config = Data::GameConfig::Instance();
  return config != nullptr ? config->Camera.GetCameraAnimation(i_Type) : nullptr;
}

}  // namespace

void CameraRoot::Start() {
  // The callbacks capture this, so the subscriptions are kept in a member and dropped in
  // OnDestroy.
  m_Subscriptions.push_back(Managers::GameCycleManager::UpdateListeners.Subscribe(
      [this](eGameCycleType i_Phase) { gameCycleUpdatedCallback(i_Phase); }));
  m_Subscriptions.push_back(Managers::FeverManager::UpdateListeners.Subscribe(
      [this](bool i_IsFever) { feverUpdatedCallback(i_IsFever); }));
}

// Called before anything else places the rotator or the hand; a flight still running would
// overwrite the new values.
void CameraRoot::killTweens() {
  if (m_Rotator) Engine::Tweening::Kill(*m_Rotator);
  if (m_Hand) Engine::Tweening::Kill(*m_Hand);
}

void CameraRoot::SetTransformData(const Data::TransformData& i_Pose) {
  killTweens();
  if (m_Rotator) m_Rotator->SetLocalEulerAngles(i_Pose.RotatorRotation);
  if (m_Hand) m_Hand->SetLocalPosition(i_Pose.HandPosition);
  transform().SetLocalRotation(Engine::Quaternion::identity());
}

void CameraRoot::startCameraAnimation(Data::CameraAnimationData& i_Animation) {
  killTweens();
  const Data::TransformData* pose = i_Animation.TransformArray.TransformData();
  // The old flight has already been stopped, so a record without a pose leaves the rig where it
  // was.
  if (pose == nullptr) return;
  if (m_Rotator) {
    auto tween = Engine::Tweening::LocalRotate(*m_Rotator, pose->RotatorRotation, i_Animation.Time)
                     .SetEase(i_Animation.Ease);
    if (i_Animation.Delay > 0.0f) tween.SetDelay(i_Animation.Delay);
  }
  if (m_Hand) {
    auto tween = Engine::Tweening::LocalMove(*m_Hand, pose->HandPosition, i_Animation.Time)
                     .SetEase(i_Animation.Ease);
    if (i_Animation.Delay > 0.0f) tween.SetDelay(i_Animation.Delay);
  }
}

Engine::Vector3 CameraRoot::Rotation() const {
  return m_Rotator ? m_Rotator->localEulerAngles() : Engine::Vector3{};
}

Engine::Vector3 CameraRoot::HandPosition() const {
  return m_Hand ? m_Hand->localPosition() : Engine::Vector3{};
}

void CameraRoot::jumpTo(eCameraType i_Type) {
  // Noted even when the table has no such pose: CameraType tells what was asked for, not what was
  // reached.
  m_CameraType = i_Type;
  Data::CameraAnimationData* record = Record(i_Type);
  const Data::TransformData* pose =
      record != nullptr ? record->TransformArray.TransformData() : nullptr;
  if (pose != nullptr) SetTransformData(*pose);
}

void CameraRoot::flyTo(eCameraType i_Type) {
  m_CameraType = i_Type;
  if (Data::CameraAnimationData* record = Record(i_Type)) startCameraAnimation(*record);
}

void CameraRoot::gameCycleUpdatedCallback(eGameCycleType i_Phase) {
  // Stored first because feverUpdatedCallback decides by it.
  m_Phase = i_Phase;
  const bool inMiniGame = i_Phase == eGameCycleType::MiniGame ||
                          i_Phase == eGameCycleType::MiniGameWin ||
                          i_Phase == eGameCycleType::MiniGameDefeat;
  // The win and defeat phases still count as the mini-game, so its poses or live shot last through
  // them.
  if (!inMiniGame) {
    m_Poses.reset();
    m_IsFollowingShot = false;
    m_Shot.reset();
  }
  switch (i_Phase) {
    case eGameCycleType::LobbyWelcome:
      // Ends a qualified sequence that is still waiting, which would otherwise fly the camera away
      // from the welcome pose.
      StopAllCoroutines();
      m_FollowData.IsWork = true;
      m_FollowData.PlayerPosition = false;
      m_TargetType = eTargetType::Lobby;
      jumpTo(eCameraType::LobbyWelcome);
      break;
    case eGameCycleType::LobbySearch:
      m_TargetType = eTargetType::Lobby;
      flyTo(eCameraType::LobbySearch);
      break;
    case eGameCycleType::MiniGame:
      // An unset function counts as having no poses, which selects the live shot.
      m_Poses = m_Framing.Poses ? m_Framing.Poses() : std::nullopt;
      if (m_Poses) {
        m_TargetType = m_Poses->Target;
        jumpTo(m_Poses->Game);
      } else {
        // Framed by the live shot from the mini-game's first frame on.
        killTweens();
        m_IsFollowingShot = true;
        // The live shot is not a pose of the table, so none is reported.
        m_CameraType.reset();
      }
      break;
    case eGameCycleType::LobbyQualified:
      m_TargetType = eTargetType::Lobby;
      // The jump sets the starting pose; the coroutine makes the flight to the finishing pose
      // later.
      jumpTo(eCameraType::LobbyQualifiedStart);
      StartCoroutine(qualifiedCoroutine());
      break;
    case eGameCycleType::SearchMiniGame:
      flyTo(eCameraType::SearchMiniGame);
      break;
    case eGameCycleType::MiniGameWin:
      // A mini-game framed by its live shot has no win pose and stays on the shot.
      if (m_Poses) {
        if (m_Poses->WinFollowsPlayer) m_TargetType = eTargetType::Player;
        flyTo(m_Poses->Win);
      }
      break;
    // No new pose on defeat: the camera keeps its current framing.
    case eGameCycleType::MiniGameDefeat:
      break;
    case eGameCycleType::LobbyWinner:
      flyTo(eCameraType::LobbyWinner);
      break;
  }
}

void CameraRoot::feverUpdatedCallback(bool i_IsFever) {
  // Fever changes outside the MiniGame phase are ignored, so fever ending after a win does not
  // pull the camera back from the win pose.
  if (m_Phase != eGameCycleType::MiniGame || !m_Poses || !m_Poses->HasFeverPose) return;
  flyTo(i_IsFever ? m_Poses->Fever : m_Poses->Game);
}

Engine::Routine CameraRoot::qualifiedCoroutine() {
  // The flight to the finishing pose ends as the lobby's qualified sequence starts.
  float delayStart = 0.0f;
  if (const Data::GameConfig* config = Data::GameConfig::Instance()) {
    delayStart = config->Settings.Lobby.Qualified.DelayStart;
  }
  const Data::CameraAnimationData* finish = Record(eCameraType::LobbyQualifiedFinish);
  // Starts the flight early by its own length: with a DelayStart of 3 s and a flight of 1 s it
  // waits 2 s and lands at 3 s. A flight as long as the delay or longer starts at once.
  const float wait = delayStart - (finish != nullptr ? finish->Time : 0.0f);
  if (wait > 0.0f) co_await Engine::RealSeconds(wait);
  flyTo(eCameraType::LobbyQualifiedFinish);
}

Engine::Vector3 CameraRoot::targetPosition() {
  switch (m_TargetType) {
    case eTargetType::Player:
      // Searched for only while the reference is empty, then reused by the following steps.
      if (!m_CharacterPlayer)
        m_CharacterPlayer = world().FindObjectOfType<Characters::CharacterPlayer>();
      if (m_CharacterPlayer) return m_CharacterPlayer->CameraFollowPosition();
      break;
    case eTargetType::Lobby:
      if (!m_Lobby) m_Lobby = world().FindObjectOfType<Objects::Lobby>();
      if (m_Lobby) return m_Lobby->CameraFollowPosition();
      break;
    case eTargetType::VectoZero:
      break;
  }
  return Engine::Vector3::zero();
}

// The root follows the aim, so the hand set back by the distance along the viewing direction
// brings the camera to the eye once the root has arrived. With Eye (0, 3, -4) and Aim at the
// origin the distance is 5 and the hand goes to (0, 0, -5).
void CameraRoot::applyLiveShot() {
  m_Shot = m_Framing.Shot ? m_Framing.Shot() : std::nullopt;
  if (!m_Shot) return;
  const Engine::Vector3 look = m_Shot->Aim - m_Shot->Eye;
  const float distance = look.magnitude();
  // Eye and aim in one point give no direction, and dividing by the distance would fail. The
  // rotator and the hand keep their last values while the root still follows the aim.
  if (distance <= 0.0f) return;
  if (m_Rotator) {
    m_Rotator->SetLocalRotation(Engine::Quaternion::LookRotation(look / distance));
  }
  if (m_Hand) m_Hand->SetLocalPosition({0.0f, 0.0f, -distance});
  transform().SetLocalRotation(Engine::Quaternion::identity());
}

void CameraRoot::UpdateFollor(float i_DeltaTime) {
  if (!m_FollowData.IsWork) return;
  if (m_IsFollowingShot) {
    applyLiveShot();
    // Nothing to frame yet: the camera stays where it is.
    if (!m_Shot) return;
  }
  // m_Shot holds a value here, as the step has already returned without one.
  const Engine::Vector3 target = m_IsFollowingShot ? m_Shot->Aim : targetPosition();
  Engine::Transform& root = transform();
  const Engine::Vector3 current = root.position();
  // The lag limit applies to each axis on its own, with x and z sharing their settings and y
  // having separate ones.
  const FollowData& f = m_FollowData;
  const Engine::Vector3 next{
      FollowAxis(current.x, target.x, f.MaxDeltaXZ, f.DampingXZ, i_DeltaTime),
      FollowAxis(current.y, target.y, f.MaxDeltaY, f.DampingY, i_DeltaTime),
      FollowAxis(current.z, target.z, f.MaxDeltaXZ, f.DampingXZ, i_DeltaTime)};
  // With PlayerPosition set the root sits exactly on the target in x and z, and only the height is
  // damped.
  root.SetPosition(f.PlayerPosition ? Engine::Vector3{target.x, next.y, target.z} : next);
}

void CameraRoot::FixedUpdate() {
  // The same setting is tested in LateUpdate, so only the chosen callback moves the rig and no
  // step is taken twice.
  if (m_FollowData.UpdateType == FollowData::eUpdateType::FixedUpdate) {
    UpdateFollor(Engine::Time::fixedDeltaTime());
  }
}

void CameraRoot::LateUpdate() {
  if (m_FollowData.UpdateType == FollowData::eUpdateType::LateUpdate) {
    UpdateFollor(Engine::Time::deltaTime());
  }
}

}  // namespace ZR::Game::Cameras
