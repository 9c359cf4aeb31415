// Draws the canvases of a world over its scene: overlay canvases in screen pixels, camera canvases
// through their camera; canvases (and nested canvases that override sorting) in their sorting
// order, the graphics of each in hierarchy order. Images, texts (signed-distance glyphs) and
// polylines are batched by texture into few draw calls. A graphic's shadow and outline effects
// are drawn as recoloured, offset copies of its geometry just before it, in the same batch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIMesh.h"
#include "frontend/GlProgram.h"

namespace Engine {
class Graphic;
class World;
}  // namespace Engine

namespace Frontend {

class FontAtlas;
class TextureCache;

class UiRenderer {
 public:
  struct Stats {
    int canvases = 0;
    int graphics = 0;
    int drawCalls = 0;
  };

  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Builds the shaders and uploads the font atlases (regular and bold).
  bool Init(std::shared_ptr<const FontAtlas> regular, std::shared_ptr<const FontAtlas> bold,
            std::string& error);
  void Release();

  // Draws into the bound target of width x height pixels, over what is there.
  void Draw(const Engine::World& world, int width, int height, TextureCache& textures);
  const Stats& stats() const { return m_Stats; }

 private:
  struct Vertex;
  void Append(const Engine::UIMesh& mesh, const float* localToWorld, uint32_t texture, int mode);
  // The copies the graphic's shadow and outline effects draw under it (from m_Scratch).
  void AppendEffects(const Engine::Graphic& graphic, const float* localToWorld, uint32_t texture,
                     int mode);
  void Flush();

  GlProgram m_Program;
  uint32_t m_Vao = 0;
  uint32_t m_Vbo = 0;
  uint32_t m_Ibo = 0;
  std::shared_ptr<const FontAtlas> m_Fonts[2];
  uint32_t m_FontTextures[2] = {0, 0};
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  uint32_t m_BatchTexture = 0;
  int m_BatchMode = 0;
  Engine::UIMesh m_Scratch;
  Engine::UIMesh m_EffectScratch;
  Stats m_Stats;
};

}  // namespace Frontend
