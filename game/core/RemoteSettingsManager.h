// Owns the remote value holder, asks the remote service for fresh values once it is ready, and
// tells its subscribers once per run that the values are settled: when the service answers, or
// with false after FirebaseRemoteConfigTimeout seconds. A late answer is ignored.
//
// The analytics manager connects its service-initialised event to firebaseInitializedCallback().
// When a local values file exists (see FirebaseRemoteConfigBase) the manager does not wait for
// that event: it asks on its first frame, so a designer can try remote values without a service.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/RoutineScheduler.h"
#include "game/core/FirebaseRemoteConfigBase.h"
#include "game/core/Singleton.h"

namespace ZandrelSDKSlim {

class RemoteSettingsManager final : public Singleton<RemoteSettingsManager> {
 public:
  static constexpr const char* kTypeName = "ZandrelSDKSlim.RemoteSettingsManager";

  // Raised once per run with whether the values were updated.
  static inline Engine::Event<bool> OnFirebaseRemotConfigUpdated;

  // Seconds to wait for the service.
  float FirebaseRemoteConfigTimeout = 3.0f;
  // Skip the request inside the editor (there is none here, so it is never skipped).
  bool IgnoreRemoteConfigInEditor = false;

  // The value holder; the game's holder unless the scene set another before the manager woke.
  FirebaseRemoteConfigBase& RemoteConfig();
  void SetRemoteConfig(std::unique_ptr<FirebaseRemoteConfigBase> holder);

  void SetProductionMode() { RemoteConfig().FetchTimeSpanHours = 6; }
  void SetTestMode() { RemoteConfig().FetchTimeSpanHours = 0; }
  // Debug: delete every preference.
  void ClearPlayerPrefs();

  // The remote service is ready: tell the holder, ask for values, start the timeout.
  void firebaseInitializedCallback();
  // The settled notification; only the first call per run has an effect.
  void OnFirebaseRemoteConfigCompleted(bool i_IsUpdated);

  bool IsFirebaseRemoteCalled() const { return m_IsFirebaseRemoteCalled; }

 protected:
  void OnAwakeEvent() override;
  void Start() override;

 private:
  std::unique_ptr<FirebaseRemoteConfigBase> m_FirebaseRemoteConfig;
  bool m_IsFirebaseRemoteCalled = false;
  bool m_IsRequested = false;
  Engine::RoutineHandle m_Timeout;
};

}  // namespace ZandrelSDKSlim
