// One contestant's podium in the lobby: it creates the contestant's skin, lets it idle, dance or
// celebrate, and when the contestant is out turns to the fall colour and drops away with the body
// going limp. Actions asked for before the skin has settled wait for it; on an inactive podium
// they are dropped.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/characters/LobbyCharacterData.h"
#include "game/characters/SkinBase.h"
#include "game/tournament/lobby/LobbySceneData.h"
#include "game/tournament/lobby/PodiumBox.h"

namespace ZR::Game::Objects {

class LobbyPodium final : public Engine::Component {
 public:
  static constexpr float k_ShowTime = 0.25f;

  // Creates the contestant's skin (see the set-up routine) and remembers whom it shows.
  void Init(Data::LobbyCharacterPtr i_LobbyCharacterData);
  const Data::LobbyCharacterPtr& LobbyCharacterData() const { return m_LobbyCharacterData; }
  Characters::SkinBase* Skin() const { return m_Skin.Get(); }
  // The skin has been created and has settled.
  bool WasInit() const { return m_WasInit; }

  // A random idle (or dance) variant; dancing only for a contestant still in.
  void StartIdle();
  void StartDance();
  // Confetti, the qualified colour, and a dance.
  void StartQuafiled();
  // The fall colour, the drop, and the body let go. Once the drop is over and neither the podium
  // nor its body can be seen by the main camera any more, the podium switches itself off: a fallen
  // podium never comes back, and a body falling for ever would be simulated for ever.
  void StartFall();
  void StartWinner();

  // --- wiring by the template builder ---------------------------------------------------------
  void SetData(const PodiumData& i_Data);
  void SetSkinParent(Engine::Transform* i_Parent) { m_SkinParent = i_Parent; }
  void SetPodiumRoot(Engine::Transform* i_Root) { m_PodiumRoot = i_Root; }
  void SetPodiumBox(PodiumBox* i_Box) { m_PodiumBox = i_Box; }
  void SetQualifiedConfetti(Engine::GameObject* i_Confetti) { m_QualifiedConfetti = i_Confetti; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  Engine::Routine setUpRoutine();
  // Runs the action once the skin has settled: now, after waiting on an active podium, or not at
  // all on an inactive one.
  void whenReady(std::function<void()> i_Action);
  Engine::Routine waitUntilReady(std::function<void()> i_Action);
  bool isReady() const;
  Engine::Routine switchOffWhenOutOfSight();
  bool isOutOfSight() const;
  void play(Data::GameConstants::eCharacterAnimatorParameters i_Index,
            const std::vector<int>& i_Indexes,
            Data::GameConstants::eCharacterAnimatorParameters i_Trigger);
  void setTrigger(Data::GameConstants::eCharacterAnimatorParameters i_Trigger);

  std::vector<int> m_IdleIndexes;
  std::vector<int> m_DanceIndexes;
  Engine::Ref<Engine::Transform> m_SkinParent;
  Engine::Ref<Engine::Transform> m_PodiumRoot;
  Engine::Ref<PodiumBox> m_PodiumBox;
  FallData m_FallData;
  float m_FallStartHeight = 0.0f;
  Engine::Ref<Engine::GameObject> m_QualifiedConfetti;
  bool m_WasInit = false;
  Engine::Ref<Characters::SkinBase> m_Skin;
  Data::LobbyCharacterPtr m_LobbyCharacterData;
};

}  // namespace ZR::Game::Objects
