// Forwards the animated body's clip events to code by name: the pistol duel and the balloon wars
// release a shot at the event named after eCharacterAnimatorEvents::CreateBullet. It sits on the
// animator's own object, where the animator delivers the events.
#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace ZR::Game::Characters {

class AnimatorEventSender final : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  // Raised with the event's name for every clip event the body crosses.
  Engine::Event<std::string> EventListeners;

  // What a clip calls at its event.
  void AnimationEvent(const std::string& i_Event) { EventListeners.Raise(i_Event); }

  void OnAnimationEvent(const Engine::AnimationEvent& i_Event) override {
    AnimationEvent(i_Event.name);
  }
};

}  // namespace ZR::Game::Characters
