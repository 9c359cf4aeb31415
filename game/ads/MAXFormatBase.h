// What the mediation adapter's three format parts share: the SDK they call, and a way to bring a
// callback that may arrive on the SDK's thread to the main thread, where it runs only if the part
// still exists.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/ads/IMediationSdk.h"

namespace Engine {
class MainThreadDispatcher;
}

namespace ZandrelSDKSlim {

class MAXFormatBase : public Engine::Component {
 public:
  void SetSdk(std::shared_ptr<IMediationSdk> i_Sdk) { m_Sdk = std::move(i_Sdk); }
  IMediationSdk* Sdk() const { return m_Sdk.get(); }

 protected:
  MAXFormatBase() = default;
  void Awake() override;

  // Made on the main thread, called from any thread: runs a call on the main thread after a
  // delay in real seconds, unless this part was destroyed meanwhile. The SDK's thread uses only
  // the poster, never the part itself.
  using Poster = std::function<void(std::function<void()> i_Call, float i_DelaySeconds)>;
  Poster MainThreadPoster() const;
  // Reads expired once this part is gone; main-thread SDK callbacks check it before acting.
  std::weak_ptr<int> Token() const { return m_Alive; }

  std::shared_ptr<IMediationSdk> m_Sdk;

 private:
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
  Engine::MainThreadDispatcher* m_Dispatcher = nullptr;
};

}  // namespace ZandrelSDKSlim
