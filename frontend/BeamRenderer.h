// Draws the scene's beams: line renderers whose material is the beam material, as camera-facing
// strips blended additively, one draw call per beam. Along the strip the main texture repeats by
// its texture scale and the noise runs outward with the game's clock, so a beam keeps its grain
// as it grows and seems to flow from the caster. A beam without textures shows a soft white-hot
// core and a noise made here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frontend/GlProgram.h"
#include "frontend/ParticleRenderer.h"
#include "frontend/RgbaImage.h"

namespace Engine {
class LineRenderer;
class World;
}  // namespace Engine

namespace Frontend {

class TextureCache;

class BeamRenderer {
 public:
  struct Stats {
    int beams = 0;
    int drawCalls = 0;
  };

  BeamRenderer() = default;
  ~BeamRenderer() { Release(); }
  BeamRenderer(const BeamRenderer&) = delete;
  BeamRenderer& operator=(const BeamRenderer&) = delete;

  bool Init(std::string& error);
  void Release();

  // Whether the line is drawn here rather than as a plain line.
  static bool IsBeam(const Engine::LineRenderer& i_Line);
  // Draws every active beam into the bound target, depth tested, not written. Leaves blending
  // off, depth writes on and no vertex array bound.
  void Draw(const Engine::World& i_World, const ParticleRenderer::View& i_View,
            TextureCache& i_Textures);
  const Stats& stats() const { return m_Stats; }

  // The default main texture: across the strip (its height) a bright centre fading to nothing
  // at both edges, white-hot in the middle; the same all along.
  static RgbaImage Core(int i_Width, int i_Height);
  // The default noise: smooth value noise that tiles in both directions.
  static RgbaImage Noise(int i_Size, uint32_t i_Seed = 7);

 private:
  struct Vertex {
    Engine::Vector3 position;
    float u, v;
    float r, g, b, a;
  };

  // The strip of one line facing the eye, u running along in 0..1, v across.
  void strip(const Engine::LineRenderer& i_Line, const ParticleRenderer::View& i_View);

  GlProgram m_Program;
  uint32_t m_Vao = 0;
  uint32_t m_Vbo = 0;
  uint32_t m_Core = 0;
  uint32_t m_Noise = 0;
  Stats m_Stats;
  std::vector<Vertex> m_Vertices;
};

}  // namespace Frontend
