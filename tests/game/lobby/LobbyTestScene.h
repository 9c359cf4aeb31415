// The lobby scene for the lobby tests: the shipped lobby and podium templates over the shipped
// lobby settings; the skins are the test skins registered under the catalogue's template names.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/LobbyContent.h"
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
  return ZR::Game::Content::LobbyContent(data).PodiumTemplate();
}

inline Engine::Prefab LobbyPrefab(const LobbySceneData& data) {
  return ZR::Game::Content::LobbyContent(data).LobbyTemplate();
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
