// The start control's tap.
#include "game/ui/screens/TapToStart.h"

namespace ZandrelSDKSlim {

void TapToStart::Tap() {
  if (!isActiveAndEnabled()) return;
  onTap.Raise();
}

void TapToStart::OnPointerDown(Engine::PointerEventData&) { Tap(); }

}  // namespace ZandrelSDKSlim
