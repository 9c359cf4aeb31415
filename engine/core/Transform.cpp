// World poses are composed from the chain of parents each time they are read: hierarchies are
// shallow and this keeps the transform free of invalidation bookkeeping.
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace Engine {

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  gameObject().SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::GetChild(size_t index) const {
  GameObject* child = gameObject().GetChild(index);
  return child ? &child->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
  if (const Transform* p = parent()) return p->localToWorldMatrix() * local;
  return local;
}

Vector3 Transform::position() const {
  if (const Transform* p = parent()) return p->TransformPoint(m_LocalPosition);
  return m_LocalPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
  if (const Transform* p = parent()) {
    m_LocalPosition = p->InverseTransformPoint(worldPosition);
  } else {
    m_LocalPosition = worldPosition;
  }
}

Quaternion Transform::rotation() const {
  if (const Transform* p = parent()) return p->rotation() * m_LocalRotation;
  return m_LocalRotation;
}

void Transform::SetRotation(Quaternion worldRotation) {
  if (const Transform* p = parent()) {
    m_LocalRotation = (Quaternion::Inverse(p->rotation()) * worldRotation).normalized();
  } else {
    m_LocalRotation = worldRotation.normalized();
  }
}

Vector3 Transform::lossyScale() const {
  if (const Transform* p = parent()) return Vector3::Scale(p->lossyScale(), m_LocalScale);
  return m_LocalScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  return localToWorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  return worldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

void Transform::Translate(Vector3 delta, bool inWorldSpace) {
  const Vector3 worldDelta = inWorldSpace ? delta : TransformDirection(delta);
  SetPosition(position() + worldDelta);
}

void Transform::Rotate(Vector3 eulerDegrees, bool inWorldSpace) {
  const Quaternion q = Quaternion::Euler(eulerDegrees);
  if (inWorldSpace) {
    SetRotation(q * rotation());
  } else {
    m_LocalRotation = (m_LocalRotation * q).normalized();
  }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  const Vector3 dir = worldTarget - position();
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace Engine
