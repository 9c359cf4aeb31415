// The remote values' request, its timeout and the once-per-run settled notification.
#include "game/core/RemoteSettingsManager.h"

#include "engine/core/Routine.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/FirebaseRemoteConfig.h"

namespace ZandrelSDKSlim {

// Settles the remote values by a race: firebaseInitializedCallback starts a fetch and a timer, and
// whichever first reaches OnFirebaseRemoteConfigCompleted raises the event. Two flags hold the
// request and the notification to one each per manager. The holder is created on first use, so a
// replacement set after waking never receives OnCreated from here.
FirebaseRemoteConfigBase& RemoteSettingsManager::RemoteConfig() {
  if (!m_FirebaseRemoteConfig) {
    m_FirebaseRemoteConfig = std::make_unique<ZR::Game::Managers::FirebaseRemoteConfig>();
  }
  return *m_FirebaseRemoteConfig;
}

void RemoteSettingsManager::SetRemoteConfig(std::unique_ptr<FirebaseRemoteConfigBase> holder) {
  m_FirebaseRemoteConfig = std::move(holder);
}

void RemoteSettingsManager::ClearPlayerPrefs() { Engine::PlayerPrefs::DeleteAll(); }

void RemoteSettingsManager::OnAwakeEvent() { RemoteConfig().OnCreated(); }

void RemoteSettingsManager::Start() {
  if (RemoteConfig().HasLocalValues()) firebaseInitializedCallback();
}

void RemoteSettingsManager::firebaseInitializedCallback() {
  // One request per run: the service may report itself ready more than once.
  if (m_IsRequested) return;
  m_IsRequested = true;
  FirebaseRemoteConfigBase& holder = RemoteConfig();
  holder.OnFirebaseInitialized();
  if (!(Engine::Application::isEditor() && IgnoreRemoteConfigInEditor)) {
    // A weak handle, so an answer arriving after the manager is destroyed is dropped.
    Engine::Ref<RemoteSettingsManager> self(this);
    holder.Fetch([self](bool updated) {
      if (auto* live = self.Get()) live->OnFirebaseRemoteConfigCompleted(updated);
    });
  }
  // A fetch that answered before returning has already settled the values, so no timer is needed.
  if (m_IsFirebaseRemoteCalled) return;
  // Real time, so a paused game (time scale 0) still settles its values.
  const float timeout = FirebaseRemoteConfigTimeout;
  // Manager and seconds are parameters, not captures: the coroutine frame copies parameters, while
  // the temporary lambda is gone before the wait ends.
  m_Timeout = StartCoroutine([](RemoteSettingsManager* manager, float seconds) -> Engine::Routine {
    co_await Engine::RealSeconds(seconds);
    manager->OnFirebaseRemoteConfigCompleted(false);
  }(this, timeout));
}

void RemoteSettingsManager::OnFirebaseRemoteConfigCompleted(bool i_IsUpdated) {
  if (m_IsFirebaseRemoteCalled) return;
  // Set before raising, so a subscriber that calls back in returns at once.
  m_IsFirebaseRemoteCalled = true;
  if (!m_Timeout.IsNull()) StopCoroutine(m_Timeout);
  m_Timeout = {};
  OnFirebaseRemotConfigUpdated.Raise(i_IsUpdated);
}

}  // namespace ZandrelSDKSlim
