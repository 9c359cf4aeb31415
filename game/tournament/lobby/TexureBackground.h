// The background quad behind the lobby and the mini-games: it shows the lobby texture in the
// lobby phases and the colour scheme's background in a mini-game, and after every frame fits its
// height to the main camera's view at its distance (the width and depth stay as set).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/GameConstants.h"

namespace ZR::Game::Objects {

class TexureBackground final : public Engine::Component {
 public:
  void SetMeshRenderer(Engine::MeshRenderer* i_Renderer) { m_MeshRenderer = i_Renderer; }
  void SetLobbyBackground(std::shared_ptr<const Engine::Texture> i_Texture) {
    m_LobbyBackground = std::move(i_Texture);
  }
  // The texture the quad's material shows now (null without a renderer).
  std::shared_ptr<const Engine::Texture> ShownTexture() const;

  void ShowLobbyBackground() { Show(m_LobbyBackground); }
  // The lobby phases show the lobby texture, the mini-game the current colour scheme's
  // background; the other phases leave the texture as it is.
  void gameCycleUpdatedCallback(Data::GameConstants::eGameCycleType i_Phase);
  void Show(std::shared_ptr<const Engine::Texture> i_Texture);
  // Local scale y = 2 x local z x tan(half the main camera's vertical field of view).
  void FitToView();

 protected:
  void OnEnable() override;
  void OnDisable() override { m_PhaseSubscription.Reset(); }
  void LateUpdate() override { FitToView(); }

 private:
  Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
  std::shared_ptr<const Engine::Texture> m_LobbyBackground;
  Engine::Subscription m_PhaseSubscription;
};

}  // namespace ZR::Game::Objects
