// Bringing SDK callbacks to the main thread.
#include "game/ads/MAXFormatBase.h"

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/World.h"

namespace ZandrelSDKSlim {

// Hands out posters that copy the dispatcher pointer and the token, never this; the token is
// tested only when the call runs.
void MAXFormatBase::Awake() { m_Dispatcher = &world().dispatcher(); }

MAXFormatBase::Poster MAXFormatBase::MainThreadPoster() const {
  // Falls back to the world for a poster made before Awake.
  Engine::MainThreadDispatcher* dispatcher =
      m_Dispatcher != nullptr ? m_Dispatcher : &world().dispatcher();
  return [dispatcher, alive = Token()](std::function<void()> i_Call, float i_DelaySeconds) {
    dispatcher->EnqueueAfter(i_DelaySeconds, [alive, call = std::move(i_Call)] {
      if (alive.lock()) call();
    });
  };
}

}  // namespace ZandrelSDKSlim
