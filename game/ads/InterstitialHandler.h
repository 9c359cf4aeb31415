// Whether an interstitial is due at the end of a level: every N completed or failed levels
// (counted per outcome), never below a minimum level, never during the cool-down, or, when a
// cool-down is configured, whenever the cool-down has run out. An interstitial that was due while
// none could show stays pending and shows at the next level end that can show it.
#pragma once

namespace ZandrelSDKSlim {

class AdsManager;

class InterstitialHandler {
 public:
  enum class InterstitialType { LevelFailed = 0, LevelCompleted = 1, TimeBased = 2 };

  explicit InterstitialHandler(AdsManager& i_Ads) : m_Ads(i_Ads) {}

  void TryShowInterstitial(InterstitialType i_Type);

  // -1 means "not loaded yet": the next read loads the remote value.
  int InterstitialLevelFailedCounter() const { return m_InterstitialLevelFailedCounter; }
  int InterstitialLevelCompleteCounter() const { return m_InterstitialLevelCompleteCounter; }
  bool IsInterstitialPendingToShow() const { return m_IsInterstitialPendingToShow; }

 private:
  void tryShowInterstitial(InterstitialType i_Type);
  int& counterOf(InterstitialType i_Type);
  static int remoteCountOf(InterstitialType i_Type);
  static bool isCoolDownSatisfied();

  AdsManager& m_Ads;
  int m_InterstitialLevelFailedCounter = -1;
  int m_InterstitialLevelCompleteCounter = -1;
  bool m_IsInterstitialPendingToShow = false;
};

}  // namespace ZandrelSDKSlim
