// The timed self-destruction.
#include "game/utilities/Destroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace ZR::Game::Objects {

namespace {

Engine::Routine destroyAfter(Engine::Ref<Engine::GameObject> i_Object, float i_Seconds) {
  co_await Engine::Seconds(i_Seconds);
  if (Engine::GameObject* object = i_Object.Get()) object->world().Destroy(object);
}

}  // namespace

void Destroyer::DestroyGO() { world().Destroy(&gameObject()); }

void Destroyer::DisableGO() { gameObject().SetActive(false); }

void Destroyer::Start() {
  if (!(m_Delay > 0.0f)) return;
  // A timed destruction keeps counting while the object is inactive, so the routine is the
  // world's and not the object's (whose routines stop when it is deactivated).
  world().routines().Start(Engine::Handle{}, destroyAfter(&gameObject(), m_Delay));
}

}  // namespace ZR::Game::Objects
