// A lane's hooks, the first jump, the climb steps, the pull over the edge and the drop.
#include "game/minigames/climbing/ClimbRoad.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Puppet.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/CharacterSignals.h"
#include "game/characters/LobbyCharacterData.h"
#include "game/characters/Ragdoll.h"
#include "game/characters/SkinBase.h"
#include "game/core/GameConfig.h"
#include "game/core/GameConstants.h"
#include "game/minigames/climbing/ClimbArms.h"
#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::Objects {

namespace {

using eParameter = Data::GameConstants::eCharacterAnimatorParameters;
using eMusclePropType = Data::GameConstants::eMusclePropType;
using Engine::Tweening::Ease;

// The arms reach for the fists while the body hangs from the hooks.
void ReachArms(Characters::SkinBase* i_Skin, bool i_IsOn) {
  if (i_Skin == nullptr) return;
  if (auto* arms = i_Skin->GetComponent<ClimbArms>()) arms->SetEnabled(i_IsOn);
}

void SetTrigger(Characters::SkinBase* i_Skin, eParameter i_Parameter) {
  if (i_Skin == nullptr) return;
  if (Engine::Animator* animator = i_Skin->Animator()) {
    animator->SetTrigger(Data::GameConstants::Name(i_Parameter));
  }
}

// The old tweens are killed before the target is checked, so a missing target still ends the
// earlier move, and two moves never pull one hand at once.
void MoveHand(Engine::Transform* i_Target, Engine::Tweening::Tween& i_Move,
              Engine::Tweening::Tween& i_Rotation, Engine::Vector3 i_Position,
              Engine::Vector3 i_EulerAngles, float i_Time) {
  i_Move.Kill();
  i_Rotation.Kill();
  if (i_Target == nullptr) return;
  i_Move = Engine::Tweening::Move(*i_Target, i_Position, i_Time);
  i_Move.SetEase(Ease::OutSine);
  i_Rotation = Engine::Tweening::Rotate(*i_Target, i_EulerAngles, i_Time);
  i_Rotation.SetEase(Ease::OutSine);
}

// A fist onto a hook's grip, turned to the grip plus the hand's climbing offset.
void Grip(Characters::CharacterPart* i_Fist, const ClimbHook& i_Hook, Engine::Vector3 i_Offset,
          float i_Time) {
  if (i_Fist == nullptr) return;
  i_Fist->MoveTo(i_Hook.ClimbPosition(), i_Time, Ease::OutSine);
  i_Fist->RotationTo(i_Hook.ClimbRotation() + i_Offset, i_Time, Ease::OutSine);
}

}  // namespace

void ClimbRoad::ClimbData::MoveLeft(Engine::Vector3 i_Position, Engine::Vector3 i_EulerAngles,
                                    float i_Time) {
  MoveHand(Lefthand.Get(), m_Left, m_LeftRotation, i_Position, i_EulerAngles, i_Time);
}

void ClimbRoad::ClimbData::MoveRight(Engine::Vector3 i_Position, Engine::Vector3 i_EulerAngles,
                                     float i_Time) {
  MoveHand(Righthand.Get(), m_Right, m_RightRotation, i_Position, i_EulerAngles, i_Time);
}

void ClimbRoad::ClimbData::ClearTweens() {
  m_Left.Kill();
  m_LeftRotation.Kill();
  m_Right.Kill();
  m_RightRotation.Kill();
}

bool ClimbRoad::IsPlayer() const {
  return m_Character && m_Character->TypeCharacter() == CharacterBase::eCharacterType::Player;
}

// Null means either an index outside the lane or a place whose hook is missing, so callers have to
// test the result even for a valid index. The range is checked while the index is still signed,
// before the cast.
ClimbHook* ClimbRoad::GetHook(int i_Index) const {
  if (i_Index < 0 || i_Index >= HookCount()) return nullptr;
  return m_Hooks[static_cast<size_t>(i_Index)].Get();
}

// A negative m_Index gives no next hook; on the last hook, the index plus one falls outside the
// list and gives null as well.
ClimbHook* ClimbRoad::NextHook() const { return m_Index >= 0 ? GetHook(m_Index + 1) : nullptr; }

ClimbRoad::eType ClimbRoad::GestureNextType() const {
  const ClimbHook* next = NextHook();
  return next != nullptr ? next->GestureType() : eType::Universal;
}

float ClimbRoad::Height() const {
  const ClimbHook* last = GetHook(HookCount() - 1);
  return last != nullptr ? last->transform().position().y + m_SpawnData.OffsetOnLastHook : 0.0f;
}

// Builds the lane from bottom to top, with sides alternating from a random start. The climb relies
// on the alternation: hooks two places apart share a side, so the hand that lets go of one is the
// hand that takes the other.
void ClimbRoad::Init(CharacterBase& i_Character, int i_HookCount) {
  m_Character = &i_Character;
  m_Hooks.clear();
  if (i_HookCount < 1) return;
  const bool isPlayer = IsPlayer();
  Data::GameConfig* config = Data::GameConfig::Instance();
  bool isLeft = Engine::Random::Value() > 0.5f;
  eType previous = eType::Universal;
  const Engine::Transform& at = transform();
  for (int i = 0; i < i_HookCount; ++i) {
    // The first two hooks are level, later ones rise by a step each, and the last is level with
    // the one before it. With six hooks, a first height of 2 and a step of 1, the heights are 2,
    // 2, 3, 4, 5 and 5.
    float height = m_SpawnData.FirstHookPosition;
    if (i == i_HookCount - 1) {
      height += m_SpawnData.HookDeltaY * static_cast<float>(i_HookCount - 3);
    } else if (i >= 2) {
      height += m_SpawnData.HookDeltaY * static_cast<float>(i - 1);
    }
    const Engine::Prefab& prefab =
        i < i_HookCount - 2 ? m_PrefabsData.ClimbHook : m_PrefabsData.ClimbHookLast;
    const Engine::Vector3 position =
        at.position() + at.right() * (m_SpawnData.HookDeltaX * (isLeft ? -1.0f : 1.0f)) +
        Engine::Vector3{0.0f, height, 0.0f};
    Engine::GameObject& object =
        world().Instantiate(prefab, &gameObject(), position, at.rotation());
    ClimbHook* hook = object.GetComponent<ClimbHook>();
    if (hook != nullptr) {
      hook->Init(isLeft);
      GestureSign* sign = hook->GetGestureSign();
      // Only the player's signs get a gesture here, and each draw is given the previous one,
      // starting from Universal. Without a config the signs keep the gesture they came with.
      if (isPlayer && sign != nullptr && config != nullptr) {
        sign->SetGestureType(config->Levels.GetRandomGesture(previous));
        previous = sign->GestureType();
      }
    }
    // A missing hook keeps its place in the list, so the hooks' indices stay their heights'.
    m_Hooks.emplace_back(hook);
    isLeft = !isLeft;
  }
}

// The handle is kept so that DropOff can stop the jump midway.
void ClimbRoad::Start() { m_FirstJumpRoutine = StartCoroutine(firstJumpRoutine()); }

void ClimbRoad::OnEnable() {
  m_CountdownSubscription = Characters::CharacterSignals::CountdownFinishedListeners.Subscribe(
      [this] { countdownFinishedCallback(); });
}

void ClimbRoad::OnDisable() {
  m_CountdownSubscription.Reset();
  m_ClimbData.ClearTweens();
  stopBody();
}

void ClimbRoad::countdownFinishedCallback() {
  if (IsPlayer() && !m_IsFallen) showSign(GetHook(m_Index + 1));
}

void ClimbRoad::showSign(ClimbHook* i_Hook) {
  GestureSign* sign = i_Hook != nullptr ? i_Hook->GetGestureSign() : nullptr;
  if (sign == nullptr) return;
  sign->gameObject().SetActive(true);
  sign->Hide(false);
  sign->Show(true);
}

// The animator's node where there is one, else the skin's own; moveAnimator and the finish both
// move this node.
Engine::Transform* ClimbRoad::bodyNode() const {
  Characters::SkinBase* skin = m_Character ? m_Character->Skin() : nullptr;
  if (skin == nullptr) return nullptr;
  return skin->Animator() != nullptr ? &skin->Animator()->transform() : &skin->transform();
}

// Hangs the body between the two hooks the hands hold, m_Index and the one before it. The running
// body tween stops first, so it ends even when a missing hook or body means that no new move
// starts.
void ClimbRoad::moveAnimator(float i_Offset, float i_Time) {
  stopBody();
  if (m_Index < 1 || m_Index >= HookCount()) return;
  const ClimbHook* upper = GetHook(m_Index);
  const ClimbHook* lower = GetHook(m_Index - 1);
  Engine::Transform* body = bodyNode();
  if (upper == nullptr || lower == nullptr || body == nullptr) return;
  const Engine::Vector3 p = upper->CentrePosition();
  const Engine::Vector3 q = lower->CentrePosition();
  float x = (p.x + q.x) * 0.5f;
  // On uneven hooks the body leans towards the higher one. With hooks centred at (0.5, 4) and
  // (-0.5, 3) and an OffsetX of 0.2, x is 0 + 0.2 and y is 3.5 plus the given offset. Level hooks
  // leave x in the middle.
  if (std::fabs(p.y - q.y) > k_LevelTolerance) {
    const Engine::Vector3 higher = p.y > q.y ? p : q;
    const Engine::Vector3 other = p.y > q.y ? q : p;
    x += higher.x > other.x ? m_MoveAnimatorData.OffsetX : -m_MoveAnimatorData.OffsetX;
  }
  const float y = (p.y + q.y) * 0.5f + i_Offset;
  m_TweenMoveAnimator = Engine::Tweening::Move(*body, {x, y, body->position().z}, i_Time);
  m_TweenMoveAnimator.SetEase(Ease::OutSine);
}

void ClimbRoad::gripStartHooks(float i_Time) {
  Characters::SkinBase* skin = m_Character ? m_Character->Skin() : nullptr;
  const ClimbHook* first = GetHook(0);
  const ClimbHook* second = GetHook(1);
  if (skin == nullptr || first == nullptr || second == nullptr) return;
  // Init alternates the sides, so if the first hook is not the left one, the second is.
  const ClimbHook& left = first->IsLeft() ? *first : *second;
  const ClimbHook& right = first->IsLeft() ? *second : *first;
  Grip(skin->LeftFist(), left, skin->LeftFistClimbRotation, i_Time);
  Grip(skin->RightFist(), right, skin->RightFistClimbRotation, i_Time);
}

// Goes from the jump to the puppet, then to the grip and last to inverse kinematics. The skin and
// the hooks are looked up again after the waits, because they can go while the routine sleeps.
Engine::Routine ClimbRoad::firstJumpRoutine() {
  if (m_FirstJumpData.DelayToJump > 0.0f) co_await Engine::Seconds(m_FirstJumpData.DelayToJump);
  SetTrigger(m_Character ? m_Character->Skin() : nullptr, eParameter::ClibmJump);
  if (m_FirstJumpData.DelayToStartPuppet > 0.0f) {
    co_await Engine::Seconds(m_FirstJumpData.DelayToStartPuppet);
  }
  if (Characters::SkinBase* skin = m_Character ? m_Character->Skin() : nullptr) {
    skin->EnablePuppet(-1.0f);
    skin->SetMuscleData(eMusclePropType::Climb);
  }
  co_await Engine::NextFrame();

  // Without both start hooks there is nothing to hang from, and no climb.
  if (GetHook(0) == nullptr || GetHook(1) == nullptr) co_return;
  const float fistTime = m_FirstJumpData.FistTime;
  if (Characters::SkinBase* skin = m_Character ? m_Character->Skin() : nullptr) {
    for (Characters::CharacterPart* fist : {skin->LeftFist(), skin->RightFist()}) {
      if (fist == nullptr) continue;
      // Kinematic fists follow their tweens and not the physics; finishRoutine and DropOff have to
      // undo this.
      fist->SetIsKinematic(true);
      // The fists stay on their hooks while the body moves under them.
      fist->transform().SetParent(&transform(), true);
    }
    ReachArms(skin, true);
  }
  gripStartHooks(fistTime);
  // Opens the climb, since ClimbToNextHook refuses steps below index 1. It has to be set before
  // moveAnimator, which finds hooks 1 and 0 through it.
  m_Index = 1;
  moveAnimator(m_MoveAnimatorData.OffsetByHookFirst, fistTime);
  co_await Engine::Seconds(k_FirstGripPause);

  gripStartHooks(fistTime);
  const ClimbHook* first = GetHook(0);
  const ClimbHook* second = GetHook(1);
  if (first == nullptr || second == nullptr) co_return;
  const ClimbHook& left = first->IsLeft() ? *first : *second;
  const ClimbHook& right = first->IsLeft() ? *second : *first;
  if (const Engine::Transform* pose = left.LeftAnimator()) {
    m_ClimbData.MoveLeft(pose->position(), pose->eulerAngles(), k_HandTargetTime);
  }
  if (const Engine::Transform* pose = right.RigthAnimator()) {
    m_ClimbData.MoveRight(pose->position(), pose->eulerAngles(), k_HandTargetTime);
  }
  co_await Engine::Seconds(k_HandTargetPause);

  Characters::SkinBase* skin = m_Character ? m_Character->Skin() : nullptr;
  if (skin == nullptr || !skin->AnimatorIK) co_return;
  // Enabled only after the targets have been sent to the hooks, so the hands do not blend towards
  // the targets' old places.
  skin->AnimatorIK->EnableIK(0, Engine::AvatarIKGoal::LeftHand, m_ClimbData.Lefthand.Get(),
                             k_IKBlendTime, Ease::OutSine);
  skin->AnimatorIK->EnableIK(0, Engine::AvatarIKGoal::RightHand, m_ClimbData.Righthand.Get(),
                             k_IKBlendTime, Ease::OutSine);
}

// One step up, for player and opponent alike. Steps are ignored until the first jump has set the
// index to 1, and again after a fall.
void ClimbRoad::ClimbToNextHook() {
  if (m_Hooks.empty() || m_Index < 1 || m_IsFallen) return;
  if (m_Index >= HookCount()) return;
  m_Index += 1;
  ClimbHook* target = GetHook(m_Index);
  // A call made on the last hook moves the index one past the end and stops here; later calls
  // already stop at the range check above.
  if (m_Index >= HookCount()) return;
  // The hand two hooks back is the one that moves now: stepping from index 1 to 2 releases hook 0,
  // which is on the same side as hook 2.
  if (ClimbHook* released = GetHook(m_Index - 2)) released->Hide();
  Characters::SkinBase* skin = m_Character ? m_Character->Skin() : nullptr;
  const float time = m_ClimbData.Time;
  if (target != nullptr) {
    if (target->IsLeft()) {
      if (skin != nullptr) Grip(skin->LeftFist(), *target, skin->LeftFistClimbRotation, time);
      if (const Engine::Transform* pose = target->LeftAnimator()) {
        m_ClimbData.MoveLeft(pose->position(), pose->eulerAngles(), time);
      }
    } else {
      if (skin != nullptr) Grip(skin->RightFist(), *target, skin->RightFistClimbRotation, time);
      if (const Engine::Transform* pose = target->RigthAnimator()) {
        m_ClimbData.MoveRight(pose->position(), pose->eulerAngles(), time);
      }
    }
  }
  moveAnimator(m_MoveAnimatorData.OffsetByHookOther, time);
  if (m_Character) ClimbListeners.Raise(*m_Character, m_Index, HookCount());
  if (IsPlayer() && target != nullptr) {
    if (GestureSign* sign = target->GetGestureSign()) sign->Activate();
  }
  if (ClimbHook* next = NextHook()) {
    if (IsPlayer()) showSign(next);
  } else {
    // Set before the routine starts, so that from this moment DropOff does nothing and cannot cut
    // into the finish.
    m_IsFinishing = true;
    m_FinishRoutine = StartCoroutine(finishRoutine());
  }
}

// Ends the hanging pose, carries the body up and over the edge in two moves, then settles the
// result. The character can go during a wait, hence the repeated lookups.
Engine::Routine ClimbRoad::finishRoutine() {
  if (m_FinishClimbData.DelayToStart > 0.0f) {
    co_await Engine::Seconds(m_FinishClimbData.DelayToStart);
  }
  Characters::SkinBase* skin = m_Character ? m_Character->Skin() : nullptr;
  if (skin != nullptr) {
    for (Characters::CharacterPart* fist : {skin->LeftFist(), skin->RightFist()}) {
      if (fist != nullptr) fist->SetIsKinematic(false);
    }
    if (skin->AnimatorIK) {
      skin->AnimatorIK->DisableIK(0, Engine::AvatarIKGoal::LeftHand, k_IKBlendTime, Ease::OutSine);
      skin->AnimatorIK->DisableIK(0, Engine::AvatarIKGoal::RightHand, k_IKBlendTime, Ease::OutSine);
    }
    ReachArms(skin, false);
    skin->SetMuscleData(eMusclePropType::ClimbFinish);
    SetTrigger(skin, eParameter::ClimbFinish);
  }

  Engine::Vector3 target;
  if (HookCount() > 1) {
    const ClimbHook* last = GetHook(HookCount() - 1);
    const ClimbHook* beforeLast = GetHook(HookCount() - 2);
    // Init puts the last two hooks level and on opposite sides, so their middle lies on the lane's
    // centre line. If either is missing, the lane's own position stands in.
    const Engine::Vector3 middle =
        last != nullptr && beforeLast != nullptr
            ? (last->transform().position() + beforeLast->transform().position()) * 0.5f
            : transform().position();
    // This move is not awaited; the wait below counts from the moment it is set up. A delay of 0.2
    // and a time of 0.5 therefore play out in full only if over.Delay is at least 0.7, because
    // stopBody cuts off whatever is left.
    const Data::TweenBaseData& up = m_FinishClimbData.ClimbMove;
    stopBody();
    if (Engine::Transform* body = bodyNode()) {
      m_TweenMoveAnimator =
          Engine::Tweening::Move(*body, middle + m_FinishClimbData.ClimbMoveOffset01, up.Time);
      m_TweenMoveAnimator.SetEase(up.Ease).SetDelay(up.Delay);
    }
    const Data::TweenBaseData& over = m_FinishClimbData.ClimbMove02;
    if (over.Delay > 0.0f) co_await Engine::Seconds(over.Delay);

    stopBody();
    target = middle + m_FinishClimbData.ClimbMoveOffset02;
    if (Engine::Transform* body = bodyNode()) {
      m_TweenMoveAnimator = Engine::Tweening::Move(*body, target, over.Time);
      m_TweenMoveAnimator.SetEase(over.Ease);
    }
    SetTrigger(m_Character ? m_Character->Skin() : nullptr, eParameter::ClimbWalk);
    if (over.Time > 0.0f) co_await Engine::Seconds(over.Time);
  } else {
    co_return;
  }

  CharacterBase* climber = m_Character.Get();
  if (climber == nullptr) co_return;
  const Data::LobbyCharacterPtr& record = climber->LobbyCharacterData();
  // Reported before the state is read, so that a win the manager records during this call counts
  // here. Without a manager the state is taken as it stands.
  if (!Managers::MiniGamesManager::IsInstanceNull()) {
    Managers::MiniGamesManager::Instance().AddCharacterFinished(record);
  }
  // A missing record, or a state other than Win, counts as a defeat.
  const bool won = record && record->MiniGameState == Data::eMiniGameState::Win;
  climber->SetState(won ? CharacterBase::eState::Victory : CharacterBase::eState::Defeat);
  skin = climber->Skin();
  SetTrigger(skin, won ? eParameter::Victory : eParameter::Defeat);
  if (skin != nullptr)
    skin->SetMuscleData(won ? eMusclePropType::RunnerWin : eMusclePropType::RunnerFail);
  if (won && m_FinishClimbData.VictoryConfetti) {
    Engine::ParticleSystem& confetti = *m_FinishClimbData.VictoryConfetti;
    Engine::Transform& node = confetti.transform();
    const Engine::Vector3 at = node.position();
    node.SetPosition({at.x, target.y, at.z});
    confetti.gameObject().SetActive(true);
    confetti.Play();
  }
  // Raised last, for win and defeat alike, once the climber's state and animation are set.
  FinishListeners.Raise(*climber, won);
}

// Lets the climber go and breaks the hook it held. A climber already pulling itself over the edge
// cannot fall, and a second call is ignored while m_IsFallen is set.
void ClimbRoad::DropOff() {
  if (m_IsFinishing || m_IsFallen) return;
  m_IsFallen = true;
  // Left running, the routine could make the fists kinematic or turn inverse kinematics on again
  // after the fall has begun.
  StopCoroutine(m_FirstJumpRoutine);
  m_ClimbData.ClearTweens();
  stopBody();
  if (IsPlayer()) {
    if (ClimbHook* next = NextHook()) {
      if (GestureSign* sign = next->GetGestureSign()) sign->Hide(true);
    }
  }
  CharacterBase* climber = m_Character.Get();
  Characters::SkinBase* skin = climber != nullptr ? climber->Skin() : nullptr;
  if (skin != nullptr) {
    if (skin->AnimatorIK) {
      skin->AnimatorIK->DisableIK(0, Engine::AvatarIKGoal::LeftHand, k_IKBlendTime, Ease::OutSine);
      skin->AnimatorIK->DisableIK(0, Engine::AvatarIKGoal::RightHand, k_IKBlendTime, Ease::OutSine);
    }
    ReachArms(skin, false);
    // The muscles go limp and the pins let go, so the body falls as a ragdoll whatever the
    // profile holds.
    skin->SetMuscleData(eMusclePropType::PodiumFall);
    if (Engine::Puppet* puppet = skin->Puppet()) puppet->SetPinWeight(0.0f);
    SetTrigger(skin, eParameter::Defeat);
    // Kinematic fists would stay at the hooks while the body falls.
    for (Characters::CharacterPart* fist : {skin->LeftFist(), skin->RightFist()}) {
      if (fist != nullptr) fist->SetIsKinematic(false);
    }
    if (auto* ragdoll = skin->GetComponent<Characters::Ragdoll>()) {
      ragdoll->StartRagdoll(m_FallData.Velocity);
      ragdoll->SetTimeToRemove(m_FallData.TimeToRemove);
    }
  }
  // The hook it held last breaks under it.
  if (ClimbHook* held = GetHook(m_Index)) {
    // m_Index is the hook taken last. The blast is centred 0.15 below it and 0.1 towards negative
    // z, in world axes.
    if (ZandrelSDKSlim::ExplodingObjectBase* exploding = held->Exploding()) {
      exploding->Explode(held->transform().position() + Engine::Vector3{0.0f, -0.15f, -0.1f});
    }
  }
  if (climber == nullptr) return;
  climber->SetState(CharacterBase::eState::Defeat);
  FallListeners.Raise(*climber);
}

// The mask belongs to the sign of the next hook; without a next hook or a sign nothing happens.
// HideTutorialMask looks the hook up anew, so after a step in between it reaches a different sign
// from the one shown here.
void ClimbRoad::ShowTutorialMask() {
  ClimbHook* next = NextHook();
  if (GestureSign* sign = next != nullptr ? next->GetGestureSign() : nullptr) {
    sign->ShowTutorialMask();
  }
}

void ClimbRoad::HideTutorialMask(float i_Delay) {
  ClimbHook* next = NextHook();
  if (GestureSign* sign = next != nullptr ? next->GetGestureSign() : nullptr) {
    sign->HideTutorialMask(i_Delay);
  }
}

// Binds the record's names to the members that Init and Height read. The first height and the top
// offset have no floor, so they may be negative.
void DescribeRecord(Engine::RecordSchema<ClimbRoad::SpawnData>& r) {
  using D = ClimbRoad::SpawnData;
  r.Field("FirstHookPosition", &D::FirstHookPosition);
  r.Field("HookDeltaY", &D::HookDeltaY).Min(0.0f);
  // Init applies the sign itself from the hook's side; a negative distance would put the left
  // hooks on the right.
  r.Field("HookDeltaX", &D::HookDeltaX).Min(0.0f);
  r.Field("OffsetOnLastHook", &D::OffsetOnLastHook);
}

void DescribeRecord(Engine::RecordSchema<ClimbRoad::FirstJumpData>& r) {
  using D = ClimbRoad::FirstJumpData;
  r.Field("DelayToJump", &D::DelayToJump).Min(0.0f);
  r.Field("DelayToStartPuppet", &D::DelayToStartPuppet).Min(0.0f);
  r.Field("FistTime", &D::FistTime).Min(0.0f);
}

void DescribeRecord(Engine::RecordSchema<ClimbRoad::FinishClimbData>& r) {
  using D = ClimbRoad::FinishClimbData;
  r.Field("DelayToStart", &D::DelayToStart).Min(0.0f);
  r.Field("ClimbMove", &D::ClimbMove);
  r.Field("ClimbMoveOffset01", &D::ClimbMoveOffset01);
  r.Field("ClimbMove02", &D::ClimbMove02);
  r.Field("ClimbMoveOffset02", &D::ClimbMoveOffset02);
}

void DescribeRecord(Engine::RecordSchema<ClimbRoad::MoveAnimatorData>& r) {
  using D = ClimbRoad::MoveAnimatorData;
  r.Field("OffsetByHookFirst", &D::OffsetByHookFirst);
  r.Field("OffsetByHookOther", &D::OffsetByHookOther);
  // Has no floor: a negative value makes the body lean towards the lower hook.
  r.Field("OffsetX", &D::OffsetX);
  r.Field("Time", &D::Time);
}

// DropOff hands both values to the skin's Ragdoll, so they have no effect on a skin without one.
void DescribeRecord(Engine::RecordSchema<ClimbRoad::FallData>& r) {
  using D = ClimbRoad::FallData;
  r.Field("Velocity", &D::Velocity);
  r.Field("TimeToRemove", &D::TimeToRemove).Min(0.0f);
}

}  // namespace ZR::Game::Objects
