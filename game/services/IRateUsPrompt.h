// What the analytics manager needs of the rate-us popup at a level's load and completion: try to
// show it. The interaction manager implements it; the analytics manager finds it in the scene, so
// the services never depend on the popup's screens.
#pragma once

#include "engine/core/InstanceCount.h"
#include "game/core/GameSettings.h"

namespace ZandrelSDKSlim {

class IRateUsPrompt : public Engine::InstanceCount<IRateUsPrompt> {
 public:
  virtual ~IRateUsPrompt() = default;
  // True when the popup was shown for this level and moment.
  virtual bool TryShowRateUsOnSpecificLevel(int i_LevelId,
                                            RateUsEditor::ePopupMode i_PopupMode) = 0;
};

}  // namespace ZandrelSDKSlim
