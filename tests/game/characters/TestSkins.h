// Skin templates for the tests, built as the game's template builder builds the simple skin: a
// root with the skin, its animator (the characters' controller) and a two-muscle puppet, and one
// child object per look. Registered in the prefab library under the catalogue's template names.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/Puppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/AnimatorEventSender.h"
#include "game/characters/SkinSimple.h"
#include "game/core/GameConfigDev.h"
#include "game/core/PrefabLibrary.h"
#include "tests/game/characters/CharacterTestWorld.h"

namespace CharacterTests {

inline Engine::Prefab SkinPrefab(std::string name, std::vector<std::string> looks) {
  return Engine::Prefab(std::move(name), [looks](Engine::GameObject& root) {
    Engine::World& world = root.world();
    auto& skin = root.AddComponent<ZR::Game::Characters::SkinSimple>();
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(CharacterController());
    skin.SetAnimator(&animator);
    skin.AnimatorEventSender = &root.AddComponent<ZR::Game::Characters::AnimatorEventSender>();
    auto& puppet = root.AddComponent<Engine::Puppet>();
    for (int i = 0; i < 2; ++i) {
      const Engine::Vector3 at{0.0f, 1.0f + 0.4f * static_cast<float>(i), 0.0f};
      Engine::GameObject& target = world.CreateGameObject("bone" + std::to_string(i), &root);
      target.transform().SetLocalPosition(at);
      Engine::GameObject& body = world.CreateGameObject("body" + std::to_string(i), &root);
      body.transform().SetLocalPosition(at);
      body.AddComponent<Engine::SphereCollider>().SetRadius(0.15f);
      puppet.AddMuscle(body.AddComponent<Engine::Rigidbody>(), target.transform(),
                       i == 0 ? Engine::MuscleGroup::Hips : Engine::MuscleGroup::Arm,
                       i == 0 ? -1 : 0);
    }
    skin.SetPuppet(&puppet);
    for (const std::string& look : looks) {
      Engine::GameObject& part = world.CreateGameObject(look, &root);
      skin.AddSkinData({look, {&part}});
    }
  });
}

// The catalogue as installed: each template offers its looks; each is registered as a template.
inline void InstallSkinCatalogue(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& templates) {
  auto dev = std::make_unique<ZR::Game::Data::GameConfigDev>();
  for (const auto& [name, looks] : templates) {
    dev->Prefabs.Skins.m_Skins.push_back({name, looks});
    ZandrelSDKSlim::PrefabLibrary::Register(name, SkinPrefab(name, looks));
  }
  ZR::Game::Data::GameConfigDev::SetInstance(std::move(dev));
}

// The look a simple skin shows (its first active look object), or "".
inline std::string ShownLook(const ZR::Game::Characters::SkinBase* skin) {
  const auto* simple = dynamic_cast<const ZR::Game::Characters::SkinSimple*>(skin);
  if (simple == nullptr) return "";
  for (const auto& look : simple->SkinDatas()) {
    if (!look.Objects.empty() && look.Objects.front() && look.Objects.front()->activeSelf()) {
      return look.Name;
    }
  }
  return "";
}

}  // namespace CharacterTests
