// The names by which assets give a muscle group of the ragdoll puppet ("Hips").
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/physics/Puppet.h"

GG_ENUM_NAMES(Engine::MuscleGroup, Hips, Spine, Head, Arm, Hand, Leg, Foot, Tail, Prop);
