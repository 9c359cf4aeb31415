// Completing the transform's tweens on hiding.
#include "game/ui/hud/TweenDisabler.h"

#include "engine/tween/TransformTweens.h"

namespace ZR::Game::UI {

void TweenDisabler::OnDisable() { Engine::Tweening::Kill(transform(), true); }

}  // namespace ZR::Game::UI
