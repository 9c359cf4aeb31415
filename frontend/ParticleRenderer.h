// Draws the scene's particle systems as camera-facing quads: one draw call per material, that is
// per texture and blend (alpha or additive), whatever the number of systems sharing it. Alpha
// batches are sorted back to front and go before the additive ones, which need no order. A system
// without a texture shows a soft round dot made here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "frontend/GlProgram.h"
#include "frontend/RgbaImage.h"

namespace Engine {
class World;
}

namespace Frontend {

class TextureCache;

class ParticleRenderer {
 public:
  struct Stats {
    int systems = 0;
    int particles = 0;
    int drawCalls = 0;
  };

  // How the camera sees the scene: the particles face it, and alpha ones sort along its forward.
  struct View {
    Engine::Matrix4x4 viewProj;
    Engine::Vector3 eye;
    Engine::Vector3 forward;
    Engine::Vector3 right;
    Engine::Vector3 up;
  };

  ParticleRenderer() = default;
  ~ParticleRenderer() { Release(); }
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  bool Init(std::string& error);
  void Release();

  // Draws into the bound target with its viewport and depth buffer as the scene left them: depth
  // tested, not written. Leaves blending off, depth writes on and no vertex array bound.
  void Draw(const Engine::World& world, const View& view, TextureCache& textures);
  const Stats& stats() const { return m_Stats; }

  // A white dot whose alpha falls smoothly from the centre to nothing at the edge.
  static RgbaImage SoftDot(int size);

 private:
  struct Vertex {
    Engine::Vector3 position;
    float u, v;
    float r, g, b, a;
  };
  struct Quad {
    float depth;
    int batch;
    Engine::Vector3 center;
    float half;
    float r, g, b, a;
  };
  struct Batch {
    uint32_t texture;
    bool additive;
  };

  void EnsureIndices(size_t quads);

  GlProgram m_Program;
  uint32_t m_Vao = 0;
  uint32_t m_Vbo = 0;
  uint32_t m_Ibo = 0;
  uint32_t m_Dot = 0;
  size_t m_IndexQuads = 0;
  Stats m_Stats;
  // Kept from frame to frame so a steady scene allocates nothing.
  std::vector<Quad> m_Quads;
  std::vector<Batch> m_Batches;
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
};

}  // namespace Frontend
