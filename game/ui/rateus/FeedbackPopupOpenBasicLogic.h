// Whether a feedback popup should open at the current level: once for each listed level, and not
// again at that level until it has answered yes for another one. Nothing in the game asks it yet.
#pragma once

#include <vector>

namespace ZandrelSDKSlim {

// The empty base of the feedback rules.
class FeedbackPopupOpenLogicBase {
 public:
  virtual ~FeedbackPopupOpenLogicBase() = default;
};

class FeedbackPopupOpenBasicLogic final : public FeedbackPopupOpenLogicBase {
 public:
  static constexpr const char* k_LastLevelShown = "FeedbackPopupOpenBasicLogic_LastLevelShown";

  std::vector<int> OpenOnLevels;

  // Reads the current level from the storage manager; remembers a yes under k_LastLevelShown.
  bool ShouldOpen() const;
};

}  // namespace ZandrelSDKSlim
