// Small helpers over scene objects that many components share.
#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace ZR::Game::Extensions {

class ExtensionMethodsV2 final {
 public:
  // Destroys every child of the node. Destruction takes effect at the end of the frame, so the
  // children are still there (marked as going) until then and the walk over them is stable; a
  // child already going is not destroyed twice. We have no editor, so there is no immediate
  // form for use outside play.
  static void RemoveAllChild(Engine::GameObject& i_Node);
  static void RemoveAllChild(Engine::Transform& i_Node);
};

}  // namespace ZR::Game::Extensions
