// How many objects of a class exist, kept by the class itself: a look-up that would search the
// scene can skip the search while there is none, or trust what it found while there is one.
// Derive as `class Foo : ..., public Engine::InstanceCount<Foo>`. Main thread only, like the scene
// objects that count themselves.
#pragma once

namespace Engine {

template <class T>
class InstanceCount {
 public:
  // Live instances in every world, active or not.
  static int LiveCount() { return s_Live; }

 protected:
  InstanceCount() { ++s_Live; }
  InstanceCount(const InstanceCount&) { ++s_Live; }
  InstanceCount& operator=(const InstanceCount&) = default;
  ~InstanceCount() { --s_Live; }

 private:
  static inline int s_Live = 0;
};

}  // namespace Engine
