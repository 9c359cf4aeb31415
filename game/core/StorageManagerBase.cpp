// Stored player values and the per-run counters that update them.
#include "game/core/StorageManagerBase.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/StorageManager.h"

namespace ZandrelSDKSlim {

using Engine::PlayerPrefs;

// Stored values go straight through PlayerPrefs under their own keys, while the per-run members
// start afresh with each manager. The per-run setters link the two: they compare the new value
// with the old one or with the stored best, update the stored counters, and then keep the new
// value. The launch count rises once on creation, and Update runs the interstitial countdown.
bool StorageManagerBase::GetBool(std::string_view key, bool defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void StorageManagerBase::SetBool(std::string_view key, bool value) {
  PlayerPrefs::SetInt(key, value ? 1 : 0);
}

int StorageManagerBase::GameLaunchCount() const {
  return PlayerPrefs::GetInt(k_GameLaunchCount, 0);
}
void StorageManagerBase::SetGameLaunchCount(int value) {
  PlayerPrefs::SetInt(k_GameLaunchCount, value);
}

int StorageManagerBase::CurrentLevelAttempts() const {
  return PlayerPrefs::GetInt(k_CurrentLevelAttempts, 0);
}
void StorageManagerBase::SetCurrentLevelAttempts(int value) {
  PlayerPrefs::SetInt(k_CurrentLevelAttempts, value);
}

int StorageManagerBase::TotalAttempts() const { return PlayerPrefs::GetInt(k_TotalAttempts, 0); }
void StorageManagerBase::SetTotalAttempts(int value) {
  PlayerPrefs::SetInt(k_TotalAttempts, value);
}

int StorageManagerBase::TotalGameWins() const { return PlayerPrefs::GetInt(k_TotalGameWins, 0); }
void StorageManagerBase::SetTotalGameWins(int value) {
  PlayerPrefs::SetInt(k_TotalGameWins, value);
}

int StorageManagerBase::HighScore() const { return PlayerPrefs::GetInt(k_HighScore, 0); }
void StorageManagerBase::SetHighScore(int value) { PlayerPrefs::SetInt(k_HighScore, value); }

int StorageManagerBase::HighScoreLevel() const {
  // The default is a member rather than a constant, so an unset key follows whatever
  // DefaultStartlevel holds at the time of the call.
  return PlayerPrefs::GetInt(k_HighScoreLevel, DefaultStartlevel);
}
void StorageManagerBase::SetHighScoreLevel(int value) {
  PlayerPrefs::SetInt(k_HighScoreLevel, value);
}

bool StorageManagerBase::IsSFXMuted() const { return GetBool(k_IsSFXMuted, false); }
void StorageManagerBase::SetIsSFXMuted(bool value) { SetBool(k_IsSFXMuted, value); }

bool StorageManagerBase::IsMusicMuted() const { return GetBool(k_IsMusicMuted, false); }
void StorageManagerBase::SetIsMusicMuted(bool value) { SetBool(k_IsMusicMuted, value); }

// Unlike the two mute flags, this one defaults to true, so vibration is on until it is switched
// off.
bool StorageManagerBase::IsVibrationOn() const { return GetBool(k_IsVibrationOn, true); }
void StorageManagerBase::SetIsVibrationOn(bool value) { SetBool(k_IsVibrationOn, value); }

int StorageManagerBase::TotalVideosWatched() const {
  return PlayerPrefs::GetInt(k_TotalVideosWatched, 0);
}
void StorageManagerBase::SetTotalVideosWatched(int value) {
  PlayerPrefs::SetInt(k_TotalVideosWatched, value);
}

int StorageManagerBase::TotalInterstitialsWatched() const {
  return PlayerPrefs::GetInt(k_TotalInterstitialsWatched, 0);
}
void StorageManagerBase::SetTotalInterstitialsWatched(int value) {
  PlayerPrefs::SetInt(k_TotalInterstitialsWatched, value);
}

int StorageManagerBase::CoinCount() const { return PlayerPrefs::GetInt(k_CoinCount, 0); }
void StorageManagerBase::SetCoinCount(int value) { PlayerPrefs::SetInt(k_CoinCount, value); }

int StorageManagerBase::BestRanking() const { return PlayerPrefs::GetInt(k_BestRanking, 99999); }
void StorageManagerBase::SetBestRanking(int value) { PlayerPrefs::SetInt(k_BestRanking, value); }

void StorageManagerBase::SetCurrentLevel(int value) {
  // Must run before the assignment below, which would make the two values equal and keep the old
  // attempts.
  if (value != m_CurrentLevel) SetCurrentLevelAttempts(0);
  m_CurrentLevel = value;
  if (HighScoreLevel() < value) SetHighScoreLevel(value);
}

void StorageManagerBase::SetCurrentScore(int value) {
  m_CurrentScore = value;
  // An equal score writes nothing; with a best of 50, a score of 50 leaves it and 51 replaces it.
  if (HighScore() < value) SetHighScore(value);
}

void StorageManagerBase::SetGameOverSessionAttempts(int value) {
  // Counts one attempt per raise, whatever its size: going from 1 to 3 adds one, not two.
  if (value > m_GameOverSessionAttempts) {
    SetCurrentLevelAttempts(CurrentLevelAttempts() + 1);
    SetTotalAttempts(TotalAttempts() + 1);
    m_IsFirstAttempt = false;
  }
  // Stored on lowering as well, so after a reset to 0 the next raise to 1 counts again.
  m_GameOverSessionAttempts = value;
}

void StorageManagerBase::SetGameWonSessionAttempts(int value) {
  if (value > m_GameWonSessionAttempts) {
    // A win ends the first attempt too, but leaves both attempt counters alone.
    m_IsFirstAttempt = false;
    SetTotalGameWins(TotalGameWins() + 1);
  }
  m_GameWonSessionAttempts = value;
}

// Removes every key, the player's name included; the per-run members stay as they are until set
// again.
void StorageManagerBase::ClearPlayerPrefs() { PlayerPrefs::DeleteAll(); }

void StorageManagerBase::OpenPersistentPath() {
  Engine::Application::OpenURL("file://" + Engine::Application::persistentDataPath());
}

// Runs only for the registered manager, so a duplicate does not count as a launch. On a fresh
// install the count goes from 0 to 1, which IsFirstLaunch reads as true.
void StorageManagerBase::OnAwakeEvent() { SetGameLaunchCount(GameLaunchCount() + 1); }

void StorageManagerBase::Update() {
  // The step that reaches 0 also clears m_Timer, so the next countdown starts with a full second.
  if (InterstitialCoolDownCounter <= 0) return;
  m_Timer += Engine::Time::deltaTime();
  // The timer restarts from 0 rather than carrying the excess, so a step takes slightly more
  // than a second.
  if (m_Timer > 1.0f) {
    m_Timer = 0.0f;
    // At most one step per update: a frame of 3 seconds still takes off only 1.
    --InterstitialCoolDownCounter;
  }
}

}  // namespace ZandrelSDKSlim
