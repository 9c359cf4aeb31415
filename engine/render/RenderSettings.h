// Scene-wide lighting the game changes with its colour schemes: the ambient light and fog.
#pragma once

#include "engine/math/Color.h"

namespace Engine {

// Holds one set of ambient and fog values for the whole process. They are static and belong to no
// scene or world, so a change stays in force until another setter or ResetForTests replaces it.
class RenderSettings {
 public:
  static Color ambientLight() { return s_Ambient; }
  static void SetAmbientLight(Color color) { s_Ambient = color; }
  static float ambientIntensity() { return s_AmbientIntensity; }
  static void SetAmbientIntensity(float intensity) { s_AmbientIntensity = intensity; }
  static bool fog() { return s_Fog; }
  static void SetFog(bool enabled) { s_Fog = enabled; }
  static Color fogColor() { return s_FogColor; }
  static void SetFogColor(Color color) { s_FogColor = color; }

  static void ResetForTests() {
    // These four assignments must match the member initialisers below; only the ambient colour
    // shares a constant with its initialiser.
    s_Ambient = kDefaultAmbient;
    s_AmbientIntensity = 1.0f;
    s_Fog = false;
    s_FogColor = Color::gray();
  }

 private:
  static constexpr Color kDefaultAmbient{0.212f, 0.227f, 0.259f, 1.0f};
  static inline Color s_Ambient = kDefaultAmbient;
  static inline float s_AmbientIntensity = 1.0f;
  static inline bool s_Fog = false;
  static inline Color s_FogColor = Color::gray();
};

}  // namespace Engine
