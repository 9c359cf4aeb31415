// The body's puppet switches, muscle changes, mounts and trail.
#include "game/characters/SkinBase.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/Ragdoll.h"
#include "game/core/GameConfig.h"

namespace ZR::Game::Characters {

// Gives a character's body its switches: puppet mode, muscle strength, mount points, trail and
// ragdoll. The owning character is looked up among the parents once, at the start. Muscle changes
// from a profile or a list of targets run through one shared set of tweens, which is stopped on
// disable. Parts that are not there are tolerated: mounts fall back to the skin's own transform,
// and the other switches do nothing.
void SkinBase::Start() { m_Character = gameObject().GetComponentInParent<CharacterBase>(); }

CharacterBase* SkinBase::Character() const { return m_Character.Get(); }

bool SkinBase::IsHaveSkin(const std::string& i_Name) const {
  // Kept in a local, so begin and end belong to the same vector.
  const std::vector<std::string> names = SkinNames();
  return std::find(names.begin(), names.end(), i_Name) != names.end();
}

Engine::Vector3 SkinBase::AnimatorRootPosition() const {
  const Engine::Transform* node = m_AnimatorRootPosition.Get();
  return node != nullptr ? node->position() : transform().position();
}

Engine::Transform& SkinBase::PistolDuelRight() const {
  Engine::Transform* node = m_PistolDuelRight.Get();
  return node != nullptr ? *node : transform();
}

Engine::Transform& SkinBase::PistolDuelLeft() const {
  Engine::Transform* node = m_PistolDuelLeft.Get();
  return node != nullptr ? *node : transform();
}

void SkinBase::SetParts(CharacterPart* i_LeftFist, CharacterPart* i_RightFist,
                        CharacterPart* i_LeftElbow, CharacterPart* i_RightElbow) {
  m_LeftFist = i_LeftFist;
  m_RightFist = i_RightFist;
  m_LeftElbow = i_LeftElbow;
  m_RightElbow = i_RightElbow;
}

// A negative time asks for the puppet's own blend time, which is read once and then remembered. If
// that is 0.2, passing -1 gives 0.2, while 0.5 and 0 are used as given.
float SkinBase::BlendTimeFor(float i_BlendTime) {
  if (m_BlendTime < 0.0f && m_Puppet) m_BlendTime = m_Puppet->blendTime();
  return i_BlendTime < 0.0f ? m_BlendTime : i_BlendTime;
}

void SkinBase::EnablePuppet(float i_BlendTime) {
  if (!m_Puppet) return;
  m_Puppet->SetMode(Engine::Puppet::Mode::Active, BlendTimeFor(i_BlendTime));
}

void SkinBase::DisablePuppet(float i_BlendTime) {
  if (!m_Puppet) return;
  m_Puppet->SetMode(Engine::Puppet::Mode::Disabled, BlendTimeFor(i_BlendTime));
}

void SkinBase::ApplyMuscleTargets(const std::vector<MuscleTarget>& i_Targets, float i_Time) {
  Engine::Puppet* puppet = m_Puppet.Get();
  if (puppet == nullptr) return;
  auto& tweens = Engine::Tweening::TweenSystem::Of(world());
  for (size_t i = 0; i < i_Targets.size(); ++i) {
    // Entry i drives muscle i; muscles beyond the end of the list keep their current values and
    // running changes.
    m_MuscleAnimationDatas.Set(*puppet, static_cast<int>(i), i_Targets[i], i_Time, tweens);
  }
}

void SkinBase::SetMuscleData(const Data::MusclePropData* i_Profile) {
  if (i_Profile == nullptr) return;
  // The profile is asked by muscle group, so muscles of one group get the same target. Without a
  // profile the muscles stay as they are.
  SetMuscleTargets(
      [i_Profile](Engine::MuscleGroup group) {
        return MuscleTarget{i_Profile->GetPinWeight(group), i_Profile->GetMuscleWeight(group),
                            i_Profile->GetMuscleDamper(group)};
      },
      i_Profile->Time);
}

void SkinBase::SetMuscleData(Data::GameConstants::eMusclePropType i_Type) {
  const Data::GameConfig* config = Data::GameConfig::Instance();
  if (config == nullptr) return;
  // A type without a profile may arrive as null here, which the other overload accepts.
  SetMuscleData(config->Characters.CharacterBase.GetMuscleProp(i_Type));
}

void SkinBase::StartTrailEffect() {
  if (m_TrailEffect) m_TrailEffect->SetActive(true);
}

void SkinBase::StopTrailEffect() {
  if (m_TrailEffect) m_TrailEffect->SetActive(false);
}

// Stops the muscle tweens, so none goes on driving the puppet of a disabled skin.
void SkinBase::OnDisable() { m_MuscleAnimationDatas.Clear(); }

void SkinBase::StartRagdoll(const Data::ExplosionData& i_Explosion, Engine::Vector3 i_Position) {
  // Looked up on each call; a skin without a Ragdoll component ignores the request.
  if (Ragdoll* ragdoll = GetComponent<Ragdoll>()) ragdoll->StartRagdoll(i_Explosion, i_Position);
}

void SkinBase::StartRagdoll(Engine::Vector3 i_Velocity) {
  if (Ragdoll* ragdoll = GetComponent<Ragdoll>()) ragdoll->StartRagdoll(i_Velocity);
}

}  // namespace ZR::Game::Characters
