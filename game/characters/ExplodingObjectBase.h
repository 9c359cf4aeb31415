// A breakable object: an intact model, and a pre-cut one whose direct children are the pieces.
// Exploding it swaps the models and blows the pieces apart from a centre (a push, a sideways
// kick and a spin, each drawn from its range); resetting it shows the intact model again. The
// pieces fly, come to rest and, a while after the explosion, shrink away with the cut model so
// the physics world does not carry them for ever.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace ZandrelSDKSlim {

class ExplodingObjectBase : public Engine::Component {
 public:
  // How long the pieces shrink when they go.
  static constexpr float k_ShrinkTime = 0.25f;

  Engine::Ref<Engine::GameObject> Model;
  Engine::Ref<Engine::GameObject> ExplodedModel;
  std::vector<Engine::Ref<Engine::Rigidbody>> ExplodedModelPieces;
  std::vector<Engine::Vector3> ExplodedModelPiecesPos;
  Engine::Vector2 ExplosionForceRange;
  Engine::Vector2 ExplosionUpModifierRange;
  float HorizontalForce = 0.0f;
  float Torque = 0.0f;
  float ExplosionRadius = 1.0f;
  // Kept for whoever plays it; this component plays nothing.
  std::shared_ptr<const Engine::AudioClip> ExplosionSound;
  // Seconds after an explosion until the pieces shrink away (never when not above 0).
  float RemoveAfter = 4.0f;

  // Model = the descendant named "Model", ExplodedModel = the one named "Exploded Model"; then
  // the pieces are collected and, with both models found, the intact one shows.
  void SetRefs();
  // Every direct child of the cut model is a piece: its body (one is added when it has none),
  // held kinematic, and its local position.
  void CollectPieces();

  // Shows the cut model and blows every piece, restored to its place, away from i_Center;
  // nothing without a cut model.
  void Explode(Engine::Vector3 i_Center);
  // The intact model again.
  virtual void ResetObject();

  // Whether the pieces are out (exploded and not yet gone).
  bool IsExploded() const { return m_IsExploded; }

 protected:
  void Awake() override;
  // The removal clock runs while the pieces are out.
  void Update() override;
  void OnEnable() override;
  // A disabled object is whole again.
  void OnDisable() override;

 private:
  Engine::GameObject* findDescendant(const char* i_Name) const;
  // With both models set: the intact one on, the cut one off.
  void showIntact();
  void removePieces();
  void killShrinks();

  bool m_IsExploded = false;
  float m_SinceExplosion = 0.0f;
  bool m_IsRemoving = false;
  std::vector<Engine::Tweening::Tween> m_ShrinkTweens;
  Engine::Subscription m_ResetSubscription;
  // Working variable of the piece loops.
  Engine::Ref<Engine::Rigidbody> m_DummyPiece;
};

}  // namespace ZandrelSDKSlim
