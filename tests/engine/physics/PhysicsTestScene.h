// Small scene builders for the physics tests: a static floor, bodies of each shape, and frames of
// exactly one fixed step.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/math/MathTestUtil.h"

namespace PhysicsTest {

using Engine::Vector3;

// A static box whose top face is at height `top`.
inline Engine::BoxCollider& AddFloor(Engine::World& world, float top = 0.0f,
                                     Vector3 size = {40.0f, 1.0f, 40.0f}) {
  Engine::GameObject& go = world.CreateGameObject("floor");
  go.transform().SetPosition({0.0f, top - size.y * 0.5f, 0.0f});
  auto& box = go.AddComponent<Engine::BoxCollider>();
  box.SetSize(size);
  return box;
}

enum class Shape { Sphere, Box, Capsule };

inline const char* ShapeName(Shape s) {
  switch (s) {
    case Shape::Sphere:
      return "sphere";
    case Shape::Box:
      return "box";
    case Shape::Capsule:
      return "capsule";
  }
  return "?";
}

// A dynamic body with one collider: sphere of radius 0.5, unit box, or capsule of height 2 and
// radius 0.5 along `capsuleDirection`.
inline Engine::Rigidbody& AddBody(Engine::World& world, Shape shape, Vector3 position,
                                  float mass = 1.0f, int capsuleDirection = 1) {
  Engine::GameObject& go = world.CreateGameObject(std::string(ShapeName(shape)));
  go.transform().SetPosition(position);
  switch (shape) {
    case Shape::Sphere:
      go.AddComponent<Engine::SphereCollider>();
      break;
    case Shape::Box:
      go.AddComponent<Engine::BoxCollider>();
      break;
    case Shape::Capsule:
      go.AddComponent<Engine::CapsuleCollider>().SetDirection(capsuleDirection);
      break;
  }
  auto& body = go.AddComponent<Engine::Rigidbody>();
  body.SetMass(mass);
  return body;
}

// Frames of exactly one fixed step (0.02 s) each.
inline void StepSeconds(Engine::World& world, float seconds) {
  const int frames = static_cast<int>(std::lround(seconds / Engine::Time::fixedDeltaTime()));
  for (int i = 0; i < frames; ++i) world.Step(Engine::Time::fixedDeltaTime());
}

inline Engine::PhysicsWorld& Physics(Engine::World& world) {
  return world.System<Engine::PhysicsWorld>();
}

}  // namespace PhysicsTest
