// The swap of models, the pieces' push and their removal.
#include "game/characters/ExplodingObjectBase.h"

#include <functional>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameManagerBase.h"

namespace ZandrelSDKSlim {

namespace {

// Swaps an intact model for a pre-cut one, throws the pieces about and later takes them away. The
// pieces are collected before an explosion, their bodies held kinematic and their local positions
// stored at matching indices. Explode puts each live piece back before pushing it, so the object
// can explode again and again. Update then times the removal: the exploded flag lets its clock
// run, and the removing flag keeps it from starting a second shrink.
float Draw(Engine::Vector2 i_Range) { return Engine::Random::RangeInclusive(i_Range.x, i_Range.y); }

float Symmetric(float i_Largest) { return Engine::Random::RangeInclusive(-i_Largest, i_Largest); }

}  // namespace

// Searches depth first, so a match deep under an earlier child wins over a later sibling. The
// object's own name is not tested, and the result is null when no descendant matches.
Engine::GameObject* ExplodingObjectBase::findDescendant(const char* i_Name) const {
  std::function<Engine::GameObject*(Engine::GameObject&)> search =
      [&](Engine::GameObject& i_Object) -> Engine::GameObject* {
    for (size_t i = 0; i < i_Object.childCount(); ++i) {
      Engine::GameObject* child = i_Object.GetChild(i);
      if (child == nullptr) continue;
      if (child->name() == i_Name) return child;
      if (Engine::GameObject* found = search(*child)) return found;
    }
    return nullptr;
  };
  return search(gameObject());
}

void ExplodingObjectBase::SetRefs() {
  Model = findDescendant("Model");
  ExplodedModel = findDescendant("Exploded Model");
  // Needs ExplodedModel to be set already; with none found, both piece lists end up empty.
  CollectPieces();
  showIntact();
}

void ExplodingObjectBase::showIntact() {
  if (!Model || !ExplodedModel) return;
  Model->SetActive(true);
  ExplodedModel->SetActive(false);
}

void ExplodingObjectBase::CollectPieces() {
  ExplodedModelPieces.clear();
  ExplodedModelPiecesPos.clear();
  if (!ExplodedModel) return;
  Engine::GameObject& cut = *ExplodedModel;
  for (size_t i = 0; i < cut.childCount(); ++i) {
    Engine::GameObject* piece = cut.GetChild(i);
    if (piece == nullptr) continue;
    Engine::Rigidbody* body = piece->GetComponent<Engine::Rigidbody>();
    if (body == nullptr) body = &piece->AddComponent<Engine::Rigidbody>();
    m_DummyPiece = body;
    ExplodedModelPieces.emplace_back(body);
    body->SetIsKinematic(true);
    // Pushed in step with the body, so index i means the same piece in both lists.
    ExplodedModelPiecesPos.push_back(piece->transform().localPosition());
  }
  m_DummyPiece = nullptr;
}

void ExplodingObjectBase::Awake() {
  showIntact();
  // A list that is already filled, by SetRefs for instance, is kept.
  if (ExplodedModelPieces.empty()) CollectPieces();
}

void ExplodingObjectBase::OnEnable() {
  m_ResetSubscription = GameManagerBase::OnGameReset.Subscribe([this] { ResetObject(); });
}

void ExplodingObjectBase::OnDisable() {
  // The callback holds a bare this, so the subscription ends with the enabled time.
  m_ResetSubscription.Reset();
  ResetObject();
}

void ExplodingObjectBase::Explode(Engine::Vector3 i_Center) {
  if (!ExplodedModel) return;
  // Comes before the pieces are restored: a shrink left from the last explosion would go on
  // scaling them and could switch the cut model off mid-flight.
  killShrinks();
  if (Model) Model->SetActive(false);
  ExplodedModel->SetActive(true);
  const Engine::Transform& at = transform();
  for (size_t i = 0; i < ExplodedModelPieces.size(); ++i) {
    Engine::Rigidbody* piece = ExplodedModelPieces[i].Get();
    if (piece == nullptr) continue;
    Engine::Transform& node = piece->transform();
    if (i < ExplodedModelPiecesPos.size()) node.SetLocalPosition(ExplodedModelPiecesPos[i]);
    // Only positions were stored, so rotation and scale go back to identity and one.
    node.SetLocalRotation(Engine::Quaternion::identity());
    node.SetLocalScale(Engine::Vector3::one());
    piece->SetVelocity(Engine::Vector3::zero());
    piece->SetAngularVelocity(Engine::Vector3::zero());
    // A kinematic body does not respond to forces, so this has to precede the pushes.
    piece->SetIsKinematic(false);
    piece->AddExplosionForce(Draw(ExplosionForceRange), i_Center, ExplosionRadius,
                             Draw(ExplosionUpModifierRange), Engine::ForceMode::Impulse);
    piece->AddForce(at.right() * Symmetric(HorizontalForce), Engine::ForceMode::Impulse);
    // Draw order a, b, c, so a seed replays the same spin.
    const float a = Symmetric(Torque);
    const float b = Symmetric(Torque);
    const float c = Symmetric(Torque);
    piece->AddTorque(at.right() * a + at.up() * b + at.forward() * c, Engine::ForceMode::Impulse);
  }
  m_IsExploded = true;
  m_SinceExplosion = 0.0f;
}

void ExplodingObjectBase::ResetObject() {
  killShrinks();
  m_IsExploded = false;
  if (Model) Model->SetActive(true);
  if (ExplodedModel) ExplodedModel->SetActive(false);
}

void ExplodingObjectBase::Update() {
  if (!m_IsExploded || m_IsRemoving || RemoveAfter <= 0.0f) return;
  // With RemoveAfter at 4 and frames of 0.5 seconds, the eighth update reaches 4.0 and starts the
  // removal.
  m_SinceExplosion += Engine::Time::deltaTime();
  if (m_SinceExplosion >= RemoveAfter) removePieces();
}

void ExplodingObjectBase::removePieces() {
  m_IsRemoving = true;
  for (const Engine::Ref<Engine::Rigidbody>& piece : ExplodedModelPieces) {
    if (!piece) continue;
    Engine::Tweening::Tween tween =
        Engine::Tweening::ScaleTo(piece->transform(), Engine::Vector3::zero(), k_ShrinkTime);
    tween.SetEase(Engine::Tweening::Ease::Linear);
    m_ShrinkTweens.push_back(tween);
  }
  // One clock for all: the cut model goes once the shrink is over, the intact one stays hidden.
  Engine::Tweening::Tween last =
      m_ShrinkTweens.empty() ? Engine::Tweening::Tween() : m_ShrinkTweens.back();
  // Without a live piece there is no tween to wait for, so the state is closed here; otherwise
  // m_IsRemoving would stay set.
  if (m_ShrinkTweens.empty()) {
    if (ExplodedModel) ExplodedModel->SetActive(false);
    m_IsExploded = false;
    m_IsRemoving = false;
    return;
  }
  last.OnComplete([this] {
    m_IsExploded = false;
    m_IsRemoving = false;
    if (ExplodedModel) ExplodedModel->SetActive(false);
  });
}

void ExplodingObjectBase::killShrinks() {
  for (Engine::Tweening::Tween& tween : m_ShrinkTweens) tween.Kill();
  m_ShrinkTweens.clear();
  m_IsRemoving = false;
}

}  // namespace ZandrelSDKSlim
