// The visible, animated and physical body of a contestant: what the mini-games reach inside a
// body for (its animator and drivers, its active-ragdoll puppet and muscle profiles, its feet,
// fists and gun hands, its colliders). A character or a lobby podium creates one from the skin
// catalogue and selects a look by name; the concrete skin decides what a look is.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Puppet.h"
#include "game/characters/AnimatorEventSender.h"
#include "game/characters/AnimatorIK.h"
#include "game/characters/AnimatorWeightSetter.h"
#include "game/characters/CharacterFoot.h"
#include "game/characters/CharacterPart.h"
#include "game/characters/ExplosionData.h"
#include "game/characters/MuscleAnimationDatas.h"
#include "game/core/GameConstants.h"
#include "game/core/MusclePropData.h"

namespace ZR::Game::Characters {

class CharacterBase;

class SkinBase : public Engine::Component {
 public:
  // The body's colliders (the pistol duel picks the hit part among them).
  std::vector<Engine::Ref<Engine::Collider>> Colliders;
  Engine::Ref<Animators::AnimatorIK> AnimatorIK;
  Engine::Ref<Characters::AnimatorEventSender> AnimatorEventSender;
  // Hand orientations while climbing.
  Engine::Vector3 LeftFistClimbRotation;
  Engine::Vector3 RightFistClimbRotation;

  // --- the look ---------------------------------------------------------------------------
  // The names of the looks this skin offers (none in the base).
  virtual std::vector<std::string> SkinNames() const { return {}; }
  // Shows the named look (nothing in the base).
  virtual void SetSkinName(const std::string& i_Name) { (void)i_Name; }
  // Exact, case-sensitive.
  bool IsHaveSkin(const std::string& i_Name) const;

  // --- the body -----------------------------------------------------------------------------
  Engine::Animator* Animator() const { return m_Animator.Get(); }
  Animators::AnimatorWeightSetter* AnimatorWeightSetter() const {
    return m_AnimatorWeightSetter.Get();
  }
  Engine::Puppet* Puppet() const { return m_Puppet.Get(); }
  // The world position of the animated root (the skin's own without one).
  Engine::Vector3 AnimatorRootPosition() const;
  // Where a gun is held: the mount's node, or the skin's own node without one.
  Engine::Transform& PistolDuelRight() const;
  Engine::Transform& PistolDuelLeft() const;
  // The character wearing the skin (found among its parents on its first frame); null on a
  // lobby podium.
  CharacterBase* Character() const;
  CharacterFoot* GetFoot(eFootType i_Foot) const {
    return i_Foot == eFootType::Left ? m_LeftFoot.Get() : m_RightFoot.Get();
  }
  CharacterFoot* LeftFoot() const { return m_LeftFoot.Get(); }
  CharacterFoot* RightFoot() const { return m_RightFoot.Get(); }
  CharacterPart* LeftFist() const { return m_LeftFist.Get(); }
  CharacterPart* RightFist() const { return m_RightFist.Get(); }
  CharacterPart* LeftElbow() const { return m_LeftElbow.Get(); }
  CharacterPart* RightElbow() const { return m_RightElbow.Get(); }
  const MuscleAnimationDatas& MuscleAnimations() const { return m_MuscleAnimationDatas; }

  // Puppet active (physics follows the animation) or disabled (the body simply plays the
  // animation), blending over the time given; a negative time is the puppet's own blend time.
  void EnablePuppet(float i_BlendTime);
  void DisablePuppet(float i_BlendTime);
  // Every muscle of the puppet to the values `i_TargetOf` gives its group, tweened over
  // `i_Time` (at once when not above 0); the running change of each muscle is stopped first.
  template <class TargetOf>
  void SetMuscleTargets(TargetOf&& i_TargetOf, float i_Time);
  // A muscle profile: each muscle takes its group's values over the profile's time. Nothing
  // happens for a missing profile.
  void SetMuscleData(const Data::MusclePropData* i_Profile);
  // The configured profile for that situation (the first of that type), if there is one.
  void SetMuscleData(Data::GameConstants::eMusclePropType i_Type);

  void StartTrailEffect();
  void StopTrailEffect();
  // The body comes apart as loose pieces: the skin's ragdoll (when it has one) releases them
  // with the explosion's push or with the velocity; nothing without one.
  void StartRagdoll(const Data::ExplosionData& i_Explosion, Engine::Vector3 i_Position);
  void StartRagdoll(Engine::Vector3 i_Velocity);

  // --- wiring by the template builder ----------------------------------------------------------
  void SetAnimator(Engine::Animator* i_Animator) { m_Animator = i_Animator; }
  void SetAnimatorWeightSetter(Animators::AnimatorWeightSetter* i_Setter) {
    m_AnimatorWeightSetter = i_Setter;
  }
  void SetPuppet(Engine::Puppet* i_Puppet) { m_Puppet = i_Puppet; }
  void SetTrailEffect(Engine::GameObject* i_Trail) { m_TrailEffect = i_Trail; }
  void SetAnimatorRootPosition(Engine::Transform* i_Node) { m_AnimatorRootPosition = i_Node; }
  void SetPistolDuelMounts(Engine::Transform* i_Right, Engine::Transform* i_Left) {
    m_PistolDuelRight = i_Right;
    m_PistolDuelLeft = i_Left;
  }
  void SetFeet(CharacterFoot* i_Left, CharacterFoot* i_Right) {
    m_LeftFoot = i_Left;
    m_RightFoot = i_Right;
  }
  void SetParts(CharacterPart* i_LeftFist, CharacterPart* i_RightFist, CharacterPart* i_LeftElbow,
                CharacterPart* i_RightElbow);

 protected:
  SkinBase() = default;
  // Finds the character wearing the skin.
  void Start() override;
  // Running muscle changes stop with the skin.
  void OnDisable() override;

 private:
  // The blend time a negative request stands for: the puppet's own, read at the first request.
  float BlendTimeFor(float i_BlendTime);
  void ApplyMuscleTargets(const std::vector<MuscleTarget>& i_Targets, float i_Time);

  Engine::Ref<CharacterBase> m_Character;
  Engine::Ref<Engine::GameObject> m_TrailEffect;
  Engine::Ref<Engine::Animator> m_Animator;
  Engine::Ref<Animators::AnimatorWeightSetter> m_AnimatorWeightSetter;
  Engine::Ref<Engine::Puppet> m_Puppet;
  Engine::Ref<Engine::Transform> m_AnimatorRootPosition;
  Engine::Ref<Engine::Transform> m_PistolDuelRight;
  Engine::Ref<Engine::Transform> m_PistolDuelLeft;
  Engine::Ref<CharacterFoot> m_LeftFoot;
  Engine::Ref<CharacterFoot> m_RightFoot;
  Engine::Ref<CharacterPart> m_LeftFist;
  Engine::Ref<CharacterPart> m_RightFist;
  Engine::Ref<CharacterPart> m_LeftElbow;
  Engine::Ref<CharacterPart> m_RightElbow;
  MuscleAnimationDatas m_MuscleAnimationDatas;
  float m_BlendTime = -1.0f;
};

template <class TargetOf>
void SkinBase::SetMuscleTargets(TargetOf&& i_TargetOf, float i_Time) {
  Engine::Puppet* puppet = m_Puppet.Get();
  if (puppet == nullptr) return;
  std::vector<MuscleTarget> targets;
  targets.reserve(static_cast<size_t>(puppet->muscleCount()));
  for (int i = 0; i < puppet->muscleCount(); ++i) {
    targets.push_back(i_TargetOf(puppet->GetMuscle(i).group));
  }
  ApplyMuscleTargets(targets, i_Time);
}

}  // namespace ZR::Game::Characters
