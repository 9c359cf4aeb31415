// Draws the 3D scene of a world through its main camera: every active mesh renderer with its
// primitive and material, lit flat by the scene's directional light and the ambient light, then
// line renderers (camera-facing ribbons) and sprite renderers, see-through things back to front,
// then beams (additive strips, one draw call each), then particle systems (camera-facing quads,
// one draw call per material).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/BeamRenderer.h"
#include "frontend/GlProgram.h"
#include "frontend/ParticleRenderer.h"

namespace Engine {
class Camera;
class World;
}  // namespace Engine

namespace Frontend {

class TextureCache;

class SceneRenderer {
 public:
  struct Stats {
    int meshes = 0;
    int lines = 0;
    int sprites = 0;
  };

  SceneRenderer() = default;
  ~SceneRenderer() { Release(); }
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Init(std::string& error);
  void Release();

  // The camera a world is seen through: its first enabled camera tagged main, else its first
  // enabled camera, else null.
  static Engine::Camera* SceneCamera(const Engine::World& world);

  // Clears the bound target (width x height pixels) with the camera's background and draws the
  // scene; with no camera only clears.
  void Draw(const Engine::World& world, int width, int height, TextureCache& textures);
  const Stats& stats() const { return m_Stats; }
  // What the last Draw drew of the particle systems (particles, draw calls).
  const ParticleRenderer::Stats& particleStats() const { return m_Particles.stats(); }
  // What the last Draw drew of the beams (beams, draw calls).
  const BeamRenderer::Stats& beamStats() const { return m_Beams.stats(); }

 private:
  struct GpuMesh {
    uint32_t vao = 0;
    uint32_t vbo = 0;
    uint32_t ibo = 0;
    int indexCount = 0;
  };

  GlProgram m_Program;
  GpuMesh m_Meshes[6];
  uint32_t m_StreamVao = 0;
  uint32_t m_StreamVbo = 0;
  Stats m_Stats;
  ParticleRenderer m_Particles;
  BeamRenderer m_Beams;
};

}  // namespace Frontend
