// The typed front of the persistent preferences: every stored player value is a property that
// reads and writes its own key at once (no cache, no save step), plus the per-run values whose
// setters count attempts and raise the bests. It wakes first of all managers so every other one
// can read stored values in its own creation code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/Singleton.h"
#include "game/core/eExecutionOrder.h"

namespace ZR::Game::Managers {
class StorageManager;
}

namespace ZandrelSDKSlim {

class StorageManagerBase : public Singleton<ZR::Game::Managers::StorageManager> {
 public:
  static constexpr int kExecutionOrder = eExecutionOrder::StorageManager;

  // Preference keys of the values below.
  static constexpr const char* k_GameLaunchCount = "GameLaunchCount";
  static constexpr const char* k_CurrentLevelAttempts = "CurrentLevelAttempts";
  static constexpr const char* k_TotalAttempts = "TotalAttempts";
  static constexpr const char* k_TotalGameWins = "TotalGameWins";
  static constexpr const char* k_HighScore = "HighScore";
  static constexpr const char* k_HighScoreLevel = "HighScoreLevel";
  static constexpr const char* k_IsSFXMuted = "IsSFXMuted";
  static constexpr const char* k_IsMusicMuted = "IsMusicMuted";
  static constexpr const char* k_IsVibrationOn = "IsVibrationOn";
  static constexpr const char* k_TotalVideosWatched = "TotalVideosWatched";
  static constexpr const char* k_TotalInterstitialsWatched = "TotalInterstitialsWatched";
  static constexpr const char* k_CoinCount = "CoinCount";
  static constexpr const char* k_BestRanking = "BestRanking";

  // --- persistent values (one key each, read and written on every access) ----------------
  int GameLaunchCount() const;
  void SetGameLaunchCount(int value);
  int CurrentLevelAttempts() const;
  void SetCurrentLevelAttempts(int value);
  int TotalAttempts() const;
  void SetTotalAttempts(int value);
  int TotalGameWins() const;
  void SetTotalGameWins(int value);
  int HighScore() const;
  void SetHighScore(int value);
  // Defaults to DefaultStartlevel on a fresh install.
  int HighScoreLevel() const;
  void SetHighScoreLevel(int value);
  bool IsSFXMuted() const;
  void SetIsSFXMuted(bool value);
  bool IsMusicMuted() const;
  void SetIsMusicMuted(bool value);
  bool IsVibrationOn() const;
  void SetIsVibrationOn(bool value);
  int TotalVideosWatched() const;
  void SetTotalVideosWatched(int value);
  int TotalInterstitialsWatched() const;
  void SetTotalInterstitialsWatched(int value);
  int CoinCount() const;
  void SetCoinCount(int value);
  int BestRanking() const;
  void SetBestRanking(int value);

  // True during the first run after installation (the launch count is 1 then).
  bool IsFirstLaunch() const { return GameLaunchCount() < 2; }

  // --- per-run values ------------------------------------------------------------------------
  // Changing the level to another value clears the attempts at it; the best level only rises.
  virtual int CurrentLevel() const { return m_CurrentLevel; }
  virtual void SetCurrentLevel(int value);
  int CurrentScore() const { return m_CurrentScore; }
  void SetCurrentScore(int value);
  // Raising it counts a failed attempt (level and total); lowering it counts nothing.
  int GameOverSessionAttempts() const { return m_GameOverSessionAttempts; }
  void SetGameOverSessionAttempts(int value);
  // Raising it counts a win.
  int GameWonSessionAttempts() const { return m_GameWonSessionAttempts; }
  void SetGameWonSessionAttempts(int value);
  // No game over and no completion yet in this run.
  bool IsFirstAttempt() const { return m_IsFirstAttempt; }

  // Debug commands: delete every stored key; open the data folder.
  void ClearPlayerPrefs();
  void OpenPersistentPath();

  // Editor-set: the first level of a fresh install.
  int DefaultStartlevel = 1;
  // Seconds left before an interstitial may show; set by the ads manager, counted down here one
  // step per second of game time.
  int InterstitialCoolDownCounter = 0;

 protected:
  StorageManagerBase() = default;

  void OnAwakeEvent() override;
  void Update() override;

  // A stored boolean is the integer 1 (true) or 0 (false); anything but 1 reads as false.
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);

  int m_CurrentLevel = 0;
  int m_CurrentScore = 0;
  int m_GameOverSessionAttempts = 0;
  int m_GameWonSessionAttempts = 0;
  bool m_IsFirstAttempt = true;
  float m_Timer = 0.0f;
};

}  // namespace ZandrelSDKSlim
