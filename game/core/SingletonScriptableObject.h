// SingletonScriptableObject<T>: a configuration asset that exists once, loaded on first access
// from the mounted asset folder (T::kAssetPath, or T::LoadAsset for an asset made of several
// files) and kept. The start-up validation loads every asset first, so a missing or broken file
// stops the start with its file and JSON path; later accesses never throw: an asset that cannot
// be loaded is logged once and reads as null.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/core/SingletonRegistry.h"

namespace ZandrelSDKSlim {

template <class T>
class SingletonScriptableObject {
 public:
  virtual ~SingletonScriptableObject() = default;

  // The loaded asset, or null when none could be loaded.
  static T* Instance();
  // Installs an asset (the start-up validation's result, or a test's own values).
  static void SetInstance(std::unique_ptr<T> asset);
  // Reads the asset from that folder now; throws Engine::AssetError.
  static std::unique_ptr<T> Load(const Engine::Assets& assets);

 protected:
  SingletonScriptableObject() = default;
  SingletonScriptableObject(const SingletonScriptableObject&) = default;
  SingletonScriptableObject& operator=(const SingletonScriptableObject&) = default;

 private:
  static void Track() {
    if (s_Tracked) return;
    s_Tracked = true;
    SingletonRegistry::Track([] {
      s_Instance.reset();
      s_LoadFailed = false;
    });
  }

  static inline std::unique_ptr<T> s_Instance;
  static inline bool s_LoadFailed = false;
  static inline bool s_Tracked = false;
};

template <class T>
T* SingletonScriptableObject<T>::Instance() {
  if (s_Instance) return s_Instance.get();
  if (s_LoadFailed) return nullptr;
  Track();
  try {
    s_Instance = Load(Engine::Assets::Main());
  } catch (const Engine::AssetError& error) {
    s_LoadFailed = true;
    Engine::Log::Error(std::string("configuration asset not loaded: ") + error.what());
  }
  return s_Instance.get();
}

template <class T>
void SingletonScriptableObject<T>::SetInstance(std::unique_ptr<T> asset) {
  Track();
  s_Instance = std::move(asset);
  s_LoadFailed = false;
}

template <class T>
std::unique_ptr<T> SingletonScriptableObject<T>::Load(const Engine::Assets& assets) {
  if constexpr (requires { T::LoadAsset(assets); }) {
    return std::make_unique<T>(T::LoadAsset(assets));
  } else {
    static_assert(
        requires { T::kAssetPath; },
        "a configuration asset declares static constexpr const char* kAssetPath, its "
        "file under the asset folder, e.g. \"config/GameConfig.json\"");
    return std::make_unique<T>(assets.Load<T>(T::kAssetPath));
  }
}

}  // namespace ZandrelSDKSlim
