// The beam material: a strip drawn additively (it only ever brightens what lies behind it) with
// two textures, the beam's own look "_MainTex" and a noise "_Noise" that scrolls along the strip,
// both repeated along it by their texture scales. A line renderer with this material is drawn as
// a beam by the front end; without textures it shows a soft core and a noise of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace Engine::BeamMaterial {

inline constexpr const char* kShader = "Beam/Additive";
inline constexpr const char* kNoise = "_Noise";
// How fast the noise runs along the strip, in noise repeats per second (negative runs it back
// towards the strip's start).
inline constexpr const char* kScrollSpeed = "_ScrollSpeed";
// How much the noise modulates the beam: 0 a steady beam, 1 the noise alone decides.
inline constexpr const char* kNoiseStrength = "_NoiseStrength";

// A beam material of that tint (its alpha scales the glow), scroll speed and noise strength.
std::shared_ptr<Material> Create(std::string i_Name, Color i_Color, float i_ScrollSpeed,
                                 float i_NoiseStrength = 0.6f);
// Whether the material is drawn as a beam.
bool IsBeam(const Material* i_Material);

}  // namespace Engine::BeamMaterial
