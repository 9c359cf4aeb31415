// Podium placement on the grid and the lobby-wide actions.
#include "game/tournament/lobby/Lobby.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/tournament/lobby/LobbyGrid.h"

namespace ZR::Game::Objects {

// Puts contestants on podiums and passes lobby-wide actions on to them. Adding a contestant
// settles its grid slot, instantiates the podium, binds the data, records the podium and then
// raises the arrival event; the idle or dance start follows. Later actions walk the recorded
// podiums, mostly those whose contestant is still in the game.
Engine::Vector3 Lobby::CameraFollowPosition() const {
  return m_CameraPosition ? m_CameraPosition->position() : transform().position();
}

std::vector<LobbyPodium*> Lobby::LobbyPodiums() const {
  std::vector<LobbyPodium*> podiums;
  for (const auto& podium : m_LobbyPodiums) {
    if (podium) podiums.push_back(podium.Get());
  }
  return podiums;
}

// Iterates over the copy LobbyPodiums returns, so an action that adds a podium cannot invalidate
// the loop. Podiums without data are skipped.
template <class Action>
void Lobby::forEachPodiumInGame(Action&& i_Action) const {
  for (LobbyPodium* podium : LobbyPodiums()) {
    const Data::LobbyCharacterPtr& c = podium->LobbyCharacterData();
    if (c && c->IsInGame) i_Action(*podium);
  }
}

LobbyPodium* Lobby::addCharcter(const Data::LobbyCharacterPtr& i_Character) {
  if (!i_Character) return nullptr;
  if (i_Character->Position.x < Data::LobbyCharacterData::k_NotPlaced + 1) {
    // Podiums of eliminated contestants count as well, so their slots are not given out again.
    std::vector<Engine::Vector2Int> taken;
    for (LobbyPodium* podium : LobbyPodiums()) {
      if (podium->LobbyCharacterData()) taken.push_back(podium->LobbyCharacterData()->Position);
    }
    const auto slot = LobbyGrid::ChooseSlot(m_PositionData, i_Character->IsPlayer, taken);
    if (!slot) {
      // A podium at the unplaced slot would stand thousands of rows away.
      Engine::Log::Warning("Lobby: no free podium slot; the contestant gets no podium");
      return nullptr;
    }
    // Written to the shared contestant record, so adding the same contestant again skips the
    // choice and reuses this slot.
    i_Character->Position = *slot;
  }
  if (!m_PrefabsData.LobbyPodium) {
    Engine::Log::Warning("Lobby: no podium template");
    return nullptr;
  }
  Engine::GameObject* parent = m_Root ? &m_Root->gameObject() : &gameObject();
  Engine::GameObject& created = world().Instantiate(
      m_PrefabsData.LobbyPodium, parent,
      LobbyGrid::LocalPosition(m_PositionData, i_Character->Position), transform().rotation());
  LobbyPodium* podium = created.GetComponent<LobbyPodium>();
  if (podium == nullptr) {
    Engine::Log::Warning("Lobby: the podium template has no podium component on its root");
    // Without the component the instance could not be tracked or animated, so it is removed rather
    // than left standing in the scene.
    world().Destroy(&created);
    return nullptr;
  }
  podium->Init(i_Character);
  m_LobbyPodiums.emplace_back(podium);
  // Raised after the podium is recorded, so listeners that ask for the podiums already find it.
  AddCharacterListeners.Raise();
  return podium;
}

void Lobby::AddIdleCharcter(const Data::LobbyCharacterPtr& i_Character) {
  if (LobbyPodium* podium = addCharcter(i_Character)) podium->StartIdle();
}

void Lobby::AddDanceCharcter(const Data::LobbyCharacterPtr& i_Character) {
  if (LobbyPodium* podium = addCharcter(i_Character)) podium->StartDance();
}

void Lobby::StartDance() {
  forEachPodiumInGame([](LobbyPodium& podium) { podium.StartDance(); });
}

void Lobby::StartQualifiedEffect() {
  StartDance();
  forEachPodiumInGame([](LobbyPodium& podium) { podium.StartQuafiled(); });
}

void Lobby::StartFall(const Data::LobbyCharacterPtr& i_Character) {
  for (LobbyPodium* podium : LobbyPodiums()) {
    // Matches the record itself and ignores IsInGame, so a contestant already marked as out still
    // falls.
    if (podium->LobbyCharacterData() == i_Character) podium->StartFall();
  }
  // Raised once per call, whether or not a podium matched.
  StartFallListeners.Raise();
}

void Lobby::StartLobbyWinner() {
  forEachPodiumInGame([](LobbyPodium& podium) { podium.StartWinner(); });
  if (m_WinnerEffect) m_WinnerEffect->SetActive(true);
}

}  // namespace ZR::Game::Objects
