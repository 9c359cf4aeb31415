// A visual theme of the rate-us popup: the panel's and title's backgrounds, the title's colour,
// the lit and unlit star, and the "Yes" button's background and label colour. Our pictures are
// named stand-ins, so each also carries the tint it is drawn with.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace ZandrelSDKSlim {

struct RateUsPopupSchema {
  std::string Name;
  std::shared_ptr<const Engine::Sprite> PanelBg;
  std::shared_ptr<const Engine::Sprite> TitleBg;
  Engine::Color TitleTextColor = Engine::Color::white();
  std::shared_ptr<const Engine::Sprite> StarOn;
  std::shared_ptr<const Engine::Sprite> StarOff;
  std::shared_ptr<const Engine::Sprite> YesButtonBg;
  Engine::Color YesButtonTextColor = Engine::Color::white();

  Engine::Color PanelBgTint = Engine::Color::white();
  Engine::Color TitleBgTint = Engine::Color::white();
  Engine::Color StarOnTint = Engine::Color::white();
  Engine::Color StarOffTint = Engine::Color::white();
  Engine::Color YesButtonBgTint = Engine::Color::white();
};

}  // namespace ZandrelSDKSlim
