// What an Animator tells the components on its own object: clip events as playback crosses
// them, and the inverse-kinematics pass of every layer that asks for one. A component that wants
// them derives from this interface as well as from Component.
#pragma once

#include <string>

namespace Engine {

struct AnimationEvent {
  std::string name;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0.0f;
  float time = 0.0f;      // seconds into the clip
  std::string stateName;  // the state whose clip raised it
  int layerIndex = 0;
};

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;

  // A clip event was crossed.
  virtual void OnAnimationEvent(const AnimationEvent& animationEvent) { (void)animationEvent; }
  // The layer's IK pass: set the Animator's IK goals, hints and look-at here.
  virtual void OnAnimatorIK(int layerIndex) { (void)layerIndex; }

 protected:
  AnimationEventReceiver() = default;
  AnimationEventReceiver(const AnimationEventReceiver&) = default;
  AnimationEventReceiver& operator=(const AnimationEventReceiver&) = default;
};

}  // namespace Engine
