// Tweens of a transform's pose: position, local position, local scale, rotation and local rotation
// (Euler angles, the shortest way), and jumps. Each tween targets the transform, dies quietly with
// it, and is killed by KillTarget(&transform).
#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Engine::Tweening {

Tween Move(Transform& transform, Vector3 endValue, float duration);
Tween LocalMove(Transform& transform, Vector3 endValue, float duration);
Tween ScaleTo(Transform& transform, Vector3 endValue, float duration);
Tween ScaleTo(Transform& transform, float endValue, float duration);
Tween Rotate(Transform& transform, Vector3 endEulerAngles, float duration);
Tween LocalRotate(Transform& transform, Vector3 endEulerAngles, float duration);
Tween Jump(Transform& transform, Vector3 endValue, float jumpPower, int jumpCount, float duration);
Tween LocalJump(Transform& transform, Vector3 endValue, float jumpPower, int jumpCount,
                float duration);
// Kills every tween whose target is the transform.
int Kill(Transform& transform, bool complete = false);

}  // namespace Engine::Tweening
