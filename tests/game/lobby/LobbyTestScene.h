// The lobby scene as the template builder puts it together, for the lobby tests: a lobby with
// its podium root, camera point and (inactive) winner effect, and podiums with a skin parent, a
// coloured box and (inactive) confetti, all set from the shipped lobby settings; the skins are
// the test skins registered under the catalogue's template names.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameConfigDev.h"
#include "game/tournament/lobby/Lobby.h"
#include "game/tournament/lobby/LobbyPodium.h"
#include "game/tournament/lobby/LobbySceneData.h"
#include "game/tournament/lobby/PodiumBox.h"
#include "tests/game/characters/TestSkins.h"

namespace LobbyTests {

using ZR::Game::Objects::Lobby;
using ZR::Game::Objects::LobbyPodium;
using ZR::Game::Objects::LobbySceneData;
using ZR::Game::Objects::PodiumBox;

inline LobbySceneData ShippedLobbyData() {
  return Engine::Assets(std::string(GG_SOURCE_DIR) + "/assets")
      .Load<LobbySceneData>(LobbySceneData::kAssetPath);
}

inline Engine::Prefab PodiumPrefab(const LobbySceneData& data) {
  return Engine::Prefab("LobbyPodium", [data](Engine::GameObject& root) {
    Engine::World& world = root.world();
    auto& podium = root.AddComponent<LobbyPodium>();
    podium.SetData(data.Podium);
    Engine::GameObject& visible = world.CreateGameObject("PodiumRoot", &root);
    Engine::GameObject& box = world.CreateGameObject("Box", &visible);
    auto& renderer = box.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Engine::Material>("Podium"));
    auto& podiumBox = box.AddComponent<PodiumBox>();
    podiumBox.SetRenderer(&renderer);
    podiumBox.SetColors(data.Podium.FallColor, data.Podium.QualifiedColor);
    Engine::GameObject& skinParent = world.CreateGameObject("SkinParent", &root);
    skinParent.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    Engine::GameObject& confetti = world.CreateGameObject("Confetti", &root);
    confetti.SetActive(false);
    podium.SetPodiumRoot(&visible.transform());
    podium.SetPodiumBox(&podiumBox);
    podium.SetSkinParent(&skinParent.transform());
    podium.SetQualifiedConfetti(&confetti);
  });
}

inline Engine::Prefab LobbyPrefab(const LobbySceneData& data) {
  return Engine::Prefab("Lobby", [data](Engine::GameObject& root) {
    Engine::World& world = root.world();
    auto& lobby = root.AddComponent<Lobby>();
    Engine::GameObject& podiums = world.CreateGameObject("Podiums", &root);
    Engine::GameObject& camera = world.CreateGameObject("CameraPoint", &root);
    camera.transform().SetLocalPosition({0.0f, 6.0f, 9.0f});
    Engine::GameObject& winner = world.CreateGameObject("WinnerEffect", &root);
    winner.SetActive(false);
    lobby.SetRoot(&podiums.transform());
    lobby.SetCameraPosition(&camera.transform());
    lobby.SetWinnerEffect(&winner);
    lobby.SetPositionData(data.PositionData);
    lobby.SetPrefabs({PodiumPrefab(data)});
  });
}

// The shipped catalogue with its templates registered as test skins.
inline void RegisterShippedSkins() {
  const ZR::Game::Data::GameConfigDev* dev = ZR::Game::Data::GameConfigDev::Instance();
  ASSERT_NE(dev, nullptr);
  for (const auto& entry : dev->Prefabs.Skins.m_Skins) {
    ZandrelSDKSlim::PrefabLibrary::Register(
        entry.Prefab, CharacterTests::SkinPrefab(entry.Prefab, entry.SkinNames));
  }
}

}  // namespace LobbyTests
