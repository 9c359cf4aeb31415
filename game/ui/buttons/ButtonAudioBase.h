// The base of the settings switches (music, effects, vibration): a press flips the switch, shows
// its new state and then clicks; the picture is the normal sprite while the switch is on and the
// mute sprite while it is off, refreshed whenever the button starts or is enabled, at the
// sprite's own size.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/results/ButtonBase.h"

namespace ZR::Game::UI {

class ButtonAudioBase : public ButtonBase {
 public:
  // Editor-set.
  Engine::Ref<Engine::Image> Image;
  std::shared_ptr<const Engine::Sprite> NormalImage;
  std::shared_ptr<const Engine::Sprite> MuteImage;

  // The sprite of the current state onto the picture.
  void Refresh();

 protected:
  ButtonAudioBase() : ButtonBase(eClick::AfterReaction) {}

  void OnEnable() override;
  void Start() override { Refresh(); }
  void OnDown() final;

  // Flips the switch.
  virtual void Toggle() = 0;
  // True while the switch is off (the mute sprite shows).
  virtual bool IsMuted() const = 0;
};

}  // namespace ZR::Game::UI
