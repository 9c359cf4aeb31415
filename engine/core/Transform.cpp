// World poses are composed from the chain of parents on the first read after a change and kept
// until a local value here or above changes; every derived value is composed exactly as from the
// parent's own, so a cached read equals a fresh one to the bit.
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace Engine {

// Converts between local and world poses, while the hierarchy itself lives in the GameObjects.
// Reads climb to the root, filling each ancestor's cache and setting its bit in m_Valid. World
// setters convert their input to local values and store those, which clears the caches from here
// down.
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

void Transform::MarkWorldDirty() {
  if (m_Valid == 0) return;
  m_Valid = 0;
  // Each transform reached takes its own new number, so stamps stay unique across the subtree.
  m_PoseStamp = ++s_LastPoseStamp;
  // A slot is empty only while its object is being moved or destroyed.
  for (const auto& child : gameObject().m_Children) {
    if (child) child->m_Transform->MarkWorldDirty();
  }
}

const Matrix4x4& Transform::LocalMatrix() const {
  if (!m_LocalMatrixValid) {
    m_LocalMatrix = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_LocalMatrixValid = true;
  }
  return m_LocalMatrix;
}

const Matrix4x4& Transform::WorldMatrix() const {
  if ((m_Valid & kMatrix) == 0) {
    const Transform* p = parent();
    // Parent on the left: a point goes through the local matrix first, then through the parent's.
    m_LocalToWorld = p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
    m_Valid |= kMatrix;
  }
  return m_LocalToWorld;
}

Matrix4x4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

Matrix4x4 Transform::worldToLocalMatrix() const {
  if ((m_Valid & kInverse) == 0) {
    m_WorldToLocal = WorldMatrix().inverse();
    m_Valid |= kInverse;
  }
  return m_WorldToLocal;
}

void Transform::DerivePosition() const {
  const Transform* p = parent();
  // Needs only the parent's matrix, so reading a position does not build this transform's own.
  m_Position = p ? p->WorldMatrix().MultiplyPoint3x4(m_LocalPosition) : m_LocalPosition;
  m_Valid |= kPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::DeriveRotation() const {
  const Transform* p = parent();
  m_Rotation = p ? p->rotation() * m_LocalRotation : m_LocalRotation;
  m_Valid |= kRotation;
}

void Transform::SetRotation(Quaternion worldRotation) {
  const Transform* p = parent();
  // Solves parent * local = world for local; normalizing keeps rounding errors from building up
  // over repeated writes.
  AssignLocalRotation(
      (p ? Quaternion::Inverse(p->rotation()) * worldRotation : worldRotation).normalized());
}

Vector3 Transform::lossyScale() const {
  if ((m_Valid & kScale) == 0) {
    const Transform* p = parent();
    // Multiplies per axis and ignores rotation: a parent scale of (2, 1, 1) and a local one of (3,
    // 1, 1) give (6, 1, 1).
    m_LossyScale = p ? Vector3::Scale(p->lossyScale(), m_LocalScale) : m_LocalScale;
    m_Valid |= kScale;
  }
  return m_LossyScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  return WorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  return worldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

void Transform::Translate(Vector3 delta, bool inWorldSpace) {
  // A local delta is rotated but not scaled, so (1, 0, 0) moves one world unit even under a parent
  // scaled by 2.
  const Vector3 worldDelta = inWorldSpace ? delta : TransformDirection(delta);
  SetPosition(position() + worldDelta);
}

void Transform::Rotate(Vector3 eulerDegrees, bool inWorldSpace) {
  const Quaternion q = Quaternion::Euler(eulerDegrees);
  if (inWorldSpace) {
    // Multiplying on the left turns about the world axes; on the right, as below, about the
    // transform's own axes, which needs no parent rotation.
    SetRotation(q * rotation());
  } else {
    AssignLocalRotation((m_LocalRotation * q).normalized());
  }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  const Vector3 dir = worldTarget - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // was.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace Engine
