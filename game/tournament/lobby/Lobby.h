// The lobby scene between mini-games: every contestant on a podium in rows, idling, dancing or
// falling away when eliminated, and the winner's effect. The lobby manager drives it through its
// lobby view; the camera follows its camera point.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/tournament/ILobbyView.h"
#include "game/tournament/lobby/LobbyPodium.h"
#include "game/tournament/lobby/PositionData.h"

namespace ZR::Game::Objects {

class Lobby final : public Engine::Component, public Managers::ILobbyView {
 public:
  struct PrefabsData {
    Engine::Prefab LobbyPodium;
  };

  // A podium was added.
  static inline Engine::Event<> AddCharacterListeners;
  // An elimination started.
  static inline Engine::Event<> StartFallListeners;

  // Phase announcements: nothing changes in the lobby itself.
  void StartWelcome() override {}
  void StartSearch() override {}
  void StartQualified() override {}

  void AddIdleCharcter(const Data::LobbyCharacterPtr& i_Character) override;
  void AddDanceCharcter(const Data::LobbyCharacterPtr& i_Character) override;
  // Every contestant still in dances.
  void StartDance() override;
  // The survivors dance, with confetti and the qualified colour.
  void StartQualifiedEffect() override;
  // Every podium showing that contestant falls.
  void StartFall(const Data::LobbyCharacterPtr& i_Character) override;
  // The contestants still in celebrate and the winner's effect shows.
  void StartLobbyWinner() override;

  // The point the camera follows in the lobby.
  Engine::Vector3 CameraFollowPosition() const;
  // The podiums created so far, in creation order (the fallen ones included).
  std::vector<LobbyPodium*> LobbyPodiums() const;

  // --- wiring by the template builder ---------------------------------------------------------
  void SetRoot(Engine::Transform* i_Root) { m_Root = i_Root; }
  void SetCameraPosition(Engine::Transform* i_Node) { m_CameraPosition = i_Node; }
  void SetPositionData(const PositionData& i_Data) { m_PositionData = i_Data; }
  const PositionData& GetPositionData() const { return m_PositionData; }
  void SetWinnerEffect(Engine::GameObject* i_Effect) { m_WinnerEffect = i_Effect; }
  void SetPrefabs(PrefabsData i_Prefabs) { m_PrefabsData = std::move(i_Prefabs); }

 private:
  // Places the contestant (a slot of its own when it has none) and puts up its podium; null
  // when no slot is free or there is no podium template.
  LobbyPodium* addCharcter(const Data::LobbyCharacterPtr& i_Character);
  template <class Action>
  void forEachPodiumInGame(Action&& i_Action) const;

  Engine::Ref<Engine::Transform> m_Root;
  Engine::Ref<Engine::Transform> m_CameraPosition;
  PositionData m_PositionData;
  Engine::Ref<Engine::GameObject> m_WinnerEffect;
  PrefabsData m_PrefabsData;
  std::vector<Engine::Ref<LobbyPodium>> m_LobbyPodiums;
};

}  // namespace ZR::Game::Objects
