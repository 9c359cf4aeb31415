// Presses only: the release is taken (so the press is this widget's) but has no effect.
#include "game/gestures/ButtonInputGod.h"

namespace ZandrelSDKSlim {

void ButtonInputGod::OnPointerDown(Engine::PointerEventData&) { TapGodListeners.Raise(); }

void ButtonInputGod::OnPointerUp(Engine::PointerEventData&) {}

}  // namespace ZandrelSDKSlim
