// Position, rotation and scale of a scene object, local to its parent, with the world pose derived
// on demand and kept until a local value of this transform or of an ancestor changes, or an
// ancestor is reparented. Euler angles are degrees applied about Z, then X, then Y.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneVersion.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Transform final : public Component {
 public:
  Transform() = default;

  Vector3 localPosition() const { return m_LocalPosition; }
  void SetLocalPosition(Vector3 p) {
    if (SameBits(p, m_LocalPosition)) return;
    m_LocalPosition = p;
    LocalChanged();
  }
  Quaternion localRotation() const { return m_LocalRotation; }
  void SetLocalRotation(Quaternion q) { AssignLocalRotation(q.normalized()); }
  Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { AssignLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return m_LocalScale; }
  void SetLocalScale(Vector3 s) {
    if (SameBits(s, m_LocalScale)) return;
    m_LocalScale = s;
    LocalChanged();
  }

  // Inline: most reads find the pose already derived, and the call would cost more than the read.
  Vector3 position() const {
    if ((m_Valid & kPosition) == 0) DerivePosition();
    return m_Position;
  }
  void SetPosition(Vector3 worldPosition);
  Quaternion rotation() const {
    if ((m_Valid & kRotation) == 0) DeriveRotation();
    return m_Rotation;
  }
  void SetRotation(Quaternion worldRotation);
  // While this number stays the same, so does the world pose: a cache keyed on it may keep what
  // it derived from position(), rotation(), lossyScale() or the matrices. It changes, to a value
  // no transform has had before, at the first change after it was read of a local value here or
  // above or of the parent chain (which need not have moved the pose).
  uint64_t worldPoseStamp() const {
    // A change is passed down only to transforms that have derived something (MarkWorldDirty).
    if (m_Valid == 0) (void)rotation();
    return m_PoseStamp;
  }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The world scale as a vector: exact without rotation under a non-uniform scale, else
  // approximate.
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
  Vector3 InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(rotation()) * worldDirection;
  }

  void Translate(Vector3 delta, bool inWorldSpace = false);
  void Rotate(Vector3 eulerDegrees, bool inWorldSpace = false);
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);

  // Called by the UI rectangle that lays this Transform out: from then on a change of its local
  // values counts as a change of the scene (SceneVersion), which the canvases' layout watches.
  // Other Transforms (bodies moved every physics step) do not count.
  void SetInLayout() const { m_InLayout = true; }
  size_t childCount() const;
  Transform* GetChild(size_t index) const;

 private:
  friend class GameObject;  // reparenting changes the world pose of the whole subtree

  // What of the world pose has been derived since the last change (bits of m_Valid).
  enum Derived : unsigned char {
    kMatrix = 1,
    kPosition = 2,
    kRotation = 4,
    kScale = 8,
    kInverse = 16,
  };

  // Writing a value a transform already holds (layout passes and followers do every frame) keeps
  // what was derived from it: the same bits give the same world pose.
  void AssignLocalRotation(Quaternion q) {
    if (SameBits(q, m_LocalRotation)) return;
    m_LocalRotation = q;
    LocalChanged();
  }
  void LocalChanged() {
    if (m_InLayout) SceneVersion::Bump();
    m_LocalMatrixValid = false;
    MarkWorldDirty();
  }
  // Forgets the derived world pose here and below. Each derived value needs one of its parent's,
  // so a transform with nothing derived has nothing derived below it either and the walk stops
  // there: moving an object every frame costs one check when nothing read its subtree in between.
  void MarkWorldDirty();
  void DerivePosition() const;
  void DeriveRotation() const;
  const Matrix4x4& LocalMatrix() const;
  const Matrix4x4& WorldMatrix() const;

  Vector3 m_LocalPosition{};
  Quaternion m_LocalRotation = Quaternion::identity();
  Vector3 m_LocalScale = Vector3::one();

  // Derived on first use: the local matrix until a local value changes, the rest until this or an
  // ancestor changes or is reparented.
  mutable Matrix4x4 m_LocalMatrix{};
  mutable Matrix4x4 m_LocalToWorld{};
  mutable Matrix4x4 m_WorldToLocal{};
  mutable Vector3 m_Position{};
  mutable Quaternion m_Rotation = Quaternion::identity();
  mutable Vector3 m_LossyScale = Vector3::one();
  mutable unsigned char m_Valid = 0;
  // Main thread only, like the scene objects.
  static inline uint64_t s_LastPoseStamp = 0;
  uint64_t m_PoseStamp = ++s_LastPoseStamp;
  mutable bool m_LocalMatrixValid = false;
  mutable bool m_InLayout = false;
};

}  // namespace Engine
