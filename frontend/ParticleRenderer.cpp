// The particle pass. Quads are gathered from every enabled system into one list, grouped by
// batch, sorted within alpha batches far to near, written into one stream buffer and drawn with
// one indexed call per batch. The material's colour tints each particle's own colour.
#include "frontend/ParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "frontend/GlHeaders.h"
#include "frontend/ShaderSources.h"
#include "frontend/TextureCache.h"

namespace Frontend {

namespace {

// Draws particles as camera-facing squares, using the program, buffers and fallback dot texture
// that Init creates. Each Draw refills the member lists: a quad stores the index of its batch, and
// a batch is a pairing of texture and blend mode. Sorting makes every batch one contiguous run,
// which then maps to one range of indices. Vertices are uploaded anew for each non-empty Draw,
// while the index buffer holds a fixed pattern and only grows until Release. The GL context must
// be current for Init, Draw and Release.
const char* const kVertexShader = ShaderSources::kColoredVertex;

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

constexpr int kDotSize = 64;

}  // namespace

// Alpha depends on the distance from the image centre, as a fraction of the half size: 1 at the
// centre, 0.5 halfway out, about 0.16 at three quarters. Corners lie beyond the rim, where the
// clamp gives alpha 0. RGB stays white even there, so filtering does not darken the edge and the
// particle's colour passes through.
RgbaImage ParticleRenderer::SoftDot(int size) {
  RgbaImage image(size, size);
  const float centre = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - centre) / centre;
      const float dy = (static_cast<float>(y) + 0.5f - centre) / centre;
      const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      // Smoothstep from the rim inward: a soft edge with a full centre.
      const float t = 1.0f - r;
      image.Set(x, y, Engine::Color(1.0f, 1.0f, 1.0f, t * t * (3.0f - 2.0f * t)));
    }
  }
  return image;
}

bool ParticleRenderer::Init(std::string& error) {
  if (!m_Program.Build(kVertexShader, kFragmentShader, error)) return false;
  glGenVertexArrays(1, &m_Vao);
  glBindVertexArray(m_Vao);
  glGenBuffers(1, &m_Vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
  glGenBuffers(1, &m_Ibo);
  // The vertex array records this element buffer binding, so it has to be made while the array is
  // bound. Draw then gets the index buffer back by binding the array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
  m_Dot = TextureCache::Upload(SoftDot(kDotSize));
  // The new index buffer is still empty, so the first non-empty Draw has to fill it.
  m_IndexQuads = 0;
  return true;
}

void ParticleRenderer::Release() {
  if (m_Vao != 0) glDeleteVertexArrays(1, &m_Vao);
  if (m_Vbo != 0) glDeleteBuffers(1, &m_Vbo);
  if (m_Ibo != 0) glDeleteBuffers(1, &m_Ibo);
  if (m_Dot != 0) glDeleteTextures(1, &m_Dot);
  // Zeroed names make a repeated Release skip these deletions.
  m_Vao = m_Vbo = m_Ibo = m_Dot = 0;
  m_IndexQuads = 0;
  m_Program.Release();
}

// Needs m_Vao bound, since the upload goes to the element buffer of the current vertex array. With
// room for 100 quads, a request for 120 builds 200, and a later one for 150 returns at once. Quad
// 1 gets indices 4, 5, 6, 4, 6, 7.
void ParticleRenderer::EnsureIndices(size_t quads) {
  if (quads <= m_IndexQuads) return;
  // Grown in doubling steps, so a burst that grows frame after frame uploads few times.
  const size_t count = std::max(quads, m_IndexQuads * 2);
  m_Indices.resize(count * 6);
  for (size_t q = 0; q < count; ++q) {
    const uint32_t base = static_cast<uint32_t>(q * 4);
    uint32_t* out = &m_Indices[q * 6];
    out[0] = base;
    out[1] = base + 1;
    out[2] = base + 2;
    out[3] = base;
    out[4] = base + 2;
    out[5] = base + 3;
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(m_Indices.size() * sizeof(uint32_t)), m_Indices.data(),
               GL_STATIC_DRAW);
  m_IndexQuads = count;
}

void ParticleRenderer::Draw(const Engine::World& world, const View& view, TextureCache& textures) {
  m_Stats = {};
  m_Quads.clear();
  m_Batches.clear();
  for (const Engine::ParticleSystem* system : world.FindObjectsOfType<Engine::ParticleSystem>()) {
    if (!system->isActiveAndEnabled() || system->particleCount() == 0) continue;
    const std::shared_ptr<Engine::Material> material = system->sharedMaterial();
    const Engine::Color tint = material ? material->color() : Engine::Color::white();
    const Engine::Texture* texture = material ? material->mainTexture().get() : nullptr;
    // Systems without a material or texture share the dot, and so share a batch when their blend
    // modes match.
    const Batch key{texture ? textures.Get(texture) : m_Dot,
                    system->settings().blend == Engine::ParticleBlend::Additive};
    auto found = std::find_if(m_Batches.begin(), m_Batches.end(), [&](const Batch& b) {
      return b.texture == key.texture && b.additive == key.additive;
    });
    // Taken before push_back, which may invalidate the iterator. When nothing matched, it equals
    // the old size, which is the index the new batch receives.
    const int batch = static_cast<int>(found - m_Batches.begin());
    if (found == m_Batches.end()) m_Batches.push_back(key);
    ++m_Stats.systems;
    for (int i = 0; i < system->particleCount(); ++i) {
      const Engine::Vector3 center = system->worldPosition(i);
      const Engine::Color c = system->color(i) * tint;
      // Depth is measured along the view direction rather than as straight distance, so larger
      // means farther into the screen. The size is halved because corners are offset from the
      // centre.
      m_Quads.push_back({Engine::Vector3::Dot(center - view.eye, view.forward), batch, center,
                         system->size(i) * 0.5f, c.r, c.g, c.b, c.a});
    }
  }
  if (m_Quads.empty()) return;
  m_Stats.particles = static_cast<int>(m_Quads.size());

  // Alpha batches first, each far to near; additive ones after, in the pool's order.
  std::stable_sort(m_Quads.begin(), m_Quads.end(), [&](const Quad& a, const Quad& b) {
    const bool addA = m_Batches[a.batch].additive, addB = m_Batches[b.batch].additive;
    if (addA != addB) return addB;
    // Batch index outranks depth, because the draw loop needs each batch in one unbroken run.
    // Additive quads of one batch compare equal, and the stable sort keeps their order.
    if (a.batch != b.batch) return a.batch < b.batch;
    return !addA && a.depth > b.depth;
  });
  m_Vertices.resize(m_Quads.size() * 4);
  for (size_t q = 0; q < m_Quads.size(); ++q) {
    const Quad& quad = m_Quads[q];
    const Engine::Vector3 r = view.right * quad.half, u = view.up * quad.half;
    Vertex* out = &m_Vertices[q * 4];
    out[0] = {quad.center - r - u, 0.0f, 0.0f, quad.r, quad.g, quad.b, quad.a};
    out[1] = {quad.center + r - u, 1.0f, 0.0f, quad.r, quad.g, quad.b, quad.a};
    out[2] = {quad.center + r + u, 1.0f, 1.0f, quad.r, quad.g, quad.b, quad.a};
    out[3] = {quad.center - r + u, 0.0f, 1.0f, quad.r, quad.g, quad.b, quad.a};
  }

  m_Program.Use();
  glUniformMatrix4fv(m_Program.Uniform("uViewProj"), 1, GL_FALSE, view.viewProj.m.data());
  glUniform1i(m_Program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(m_Vao);
  // The array buffer binding is not part of the vertex array state, so it must be set again before
  // the upload.
  glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex)),
               m_Vertices.data(), GL_STREAM_DRAW);
  EnsureIndices(m_Quads.size());
  glEnable(GL_DEPTH_TEST);
  // Depth is tested but not written: nearer scene geometry hides particles, while overlapping
  // particles do not cut each other out.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Each pass draws one run of equal batch indices. With three quads in batch 0 and two in batch
  // 1, the second pass has first 3 and last 5: 12 indices starting at index 18, byte offset 72.
  for (size_t first = 0; first < m_Quads.size();) {
    const int batch = m_Quads[first].batch;
    size_t last = first;
    while (last < m_Quads.size() && m_Quads[last].batch == batch) ++last;
    const Batch& b = m_Batches[batch];
    if (b.additive) {
      // Adds the colour scaled by its alpha and leaves the target's alpha unchanged.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      // Alpha uses its own factors so that coverage accumulates: 0.5 drawn over 0.5 gives 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((last - first) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
    ++m_Stats.drawCalls;
    first = last;
  }
  // Sets fixed values rather than restoring saved ones, and depth testing stays on. An empty Draw
  // returns before touching any of this state.
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace Frontend
