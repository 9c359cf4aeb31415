// The names by which assets give a muscle group of the ragdoll puppet ("Hips").
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/physics/Puppet.h"

template <>
struct Engine::EnumNames<Engine::MuscleGroup> {
  using E = Engine::MuscleGroup;
  static constexpr Engine::EnumName<E> Names[] = {
      {E::Hips, "Hips"}, {E::Spine, "Spine"}, {E::Head, "Head"},
      {E::Arm, "Arm"},   {E::Hand, "Hand"},   {E::Leg, "Leg"},
      {E::Foot, "Foot"}, {E::Tail, "Tail"},   {E::Prop, "Prop"}};
};
