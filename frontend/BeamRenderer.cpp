// The beam pass. Each beam's strip is written into one stream buffer and drawn with its own call,
// its material's textures, scales and tint as uniforms; the noise offset is the game's time
// times the material's scroll speed.
#include "frontend/BeamRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BeamMaterial.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "frontend/GlHeaders.h"
#include "frontend/ShaderSources.h"
#include "frontend/TextureCache.h"

namespace Frontend {

namespace {

using Engine::Vector3;

// The main texture's alpha is the beam's body and its red the white-hot part; the noise thins and
// thickens the body as it runs along.
const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMain;
uniform sampler2D uNoise;
uniform vec4 uMainST;
uniform vec4 uNoiseST;
uniform float uScroll;
uniform float uStrength;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
  vec4 body = texture(uMain, vUv * uMainST.xy + uMainST.zw);
  float noise = texture(uNoise, vUv * uNoiseST.xy + uNoiseST.zw - vec2(uScroll, 0.0)).r;
  float glow = body.a * mix(1.0, 0.35 + 1.3 * noise, uStrength);
  vec3 colour = mix(uTint.rgb * vColor.rgb, vec3(1.0), body.r * body.a * 0.8);
  fragColor = vec4(colour, clamp(glow * uTint.a * vColor.a, 0.0, 1.0));
}
)";

// The core does not vary along the beam, so a few columns are enough; its height carries the
// profile. At 64 texels the noise has eight per coarse lattice cell and four per fine one.
constexpr int kCoreWidth = 4;
constexpr int kCoreHeight = 64;
constexpr int kNoiseSize = 64;

// Eases 0..1 with zero slope at both ends; inputs outside that range are not clamped here.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

// Builds the profile row by row. Sampling at texel centres keeps it symmetric: with 64 rows, the
// first and last both get 0.0156 and the middle two 0.984.
RgbaImage BeamRenderer::Core(int i_Width, int i_Height) {
  RgbaImage image(i_Width, i_Height);
  for (int y = 0; y < i_Height; ++y) {
    // 0 at both edges, 1 on the centre line.
    const float across =
        1.0f -
        std::abs((static_cast<float>(y) + 0.5f) / static_cast<float>(i_Height) * 2.0f - 1.0f);
    // The body is fully opaque from about 0.71 of the way to the centre, while the sixth power
    // keeps the heat narrow: halfway in, body is 0.78 but hot only 0.016.
    const float body = smooth(std::clamp(across * 1.4f, 0.0f, 1.0f));
    const float hot = std::pow(across, 6.0f);
    for (int x = 0; x < i_Width; ++x) image.Set(x, y, Engine::Color(hot, hot, hot, body));
  }
  return image;
}

RgbaImage BeamRenderer::Noise(int i_Size, uint32_t i_Seed) {
  // Value noise on an 8 x 8 lattice that wraps, plus a finer octave.
  const auto lattice = [i_Seed](int x, int y, int period) {
    // Hashes a lattice point to 0..1, the same for the same seed. The double modulo wraps negative
    // coordinates as well, and unsigned overflow is a defined part of the mixing.
    uint32_t h = static_cast<uint32_t>(((x % period) + period) % period) * 374761393u +
                 static_cast<uint32_t>(((y % period) + period) % period) * 668265263u +
                 i_Seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
  };
  const auto octave = [&](float fx, float fy, int period) {
    // Blends the four surrounding lattice values. In the last cell of a period of 8, x0 + 1 is 8
    // and wraps to 0, which makes opposite edges of the image join without a seam.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = smooth(fx - static_cast<float>(x0)), ty = smooth(fy - static_cast<float>(y0));
    const float a = lattice(x0, y0, period), b = lattice(x0 + 1, y0, period);
    const float c = lattice(x0, y0 + 1, period), d = lattice(x0 + 1, y0 + 1, period);
    return (a + (b - a) * tx) * (1.0f - ty) + (c + (d - c) * tx) * ty;
  };
  RgbaImage image(i_Size, i_Size);
  for (int y = 0; y < i_Size; ++y) {
    for (int x = 0; x < i_Size; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(i_Size);
      const float v = static_cast<float>(y) / static_cast<float>(i_Size);
      // The weights add up to 1, so the sum stays in 0..1. Each period equals its frequency, which
      // the tiling depends on.
      const float n =
          0.65f * octave(u * 8.0f, v * 8.0f, 8) + 0.35f * octave(u * 16.0f, v * 16.0f, 16);
      image.Set(x, y, Engine::Color(n, n, n, 1.0f));
    }
  }
  return image;
}

// Builds the program before any GL object is created, so a shader error leaves nothing to delete.
// The buffer must be bound before the attribute pointers are set, because the vertex array records
// it then. The pointers read u, v and r, g, b, a as consecutive floats, so the order of fields in
// Vertex matters.
bool BeamRenderer::Init(std::string& error) {
  if (!m_Program.Build(ShaderSources::kColoredVertex, kFragmentShader, error)) return false;
  glGenVertexArrays(1, &m_Vao);
  glBindVertexArray(m_Vao);
  glGenBuffers(1, &m_Vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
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
  // Power-of-two sizes: the cache's upload makes them repeat.
  m_Core = TextureCache::Upload(Core(kCoreWidth, kCoreHeight));
  m_Noise = TextureCache::Upload(Noise(kNoiseSize));
  return true;
}

void BeamRenderer::Release() {
  if (m_Vao != 0) glDeleteVertexArrays(1, &m_Vao);
  if (m_Vbo != 0) glDeleteBuffers(1, &m_Vbo);
  if (m_Core != 0) glDeleteTextures(1, &m_Core);
  if (m_Noise != 0) glDeleteTextures(1, &m_Noise);
  // Zeroed names make a second call skip the deletes, which matters because the destructor
  // releases again.
  m_Vao = m_Vbo = m_Core = m_Noise = 0;
  m_Program.Release();
}

bool BeamRenderer::IsBeam(const Engine::LineRenderer& i_Line) {
  return Engine::BeamMaterial::IsBeam(i_Line.sharedMaterial().get());
}

// Rebuilds m_Vertices for one line, replacing the previous beam's; fewer than two points leave it
// empty and Draw skips the line. Points at distances 0, 3 and 4 get u of 0, 0.75 and 1, so
// textures follow length rather than point count.
void BeamRenderer::strip(const Engine::LineRenderer& i_Line, const ParticleRenderer::View& i_View) {
  m_Vertices.clear();
  const std::vector<Vector3> points = i_Line.WorldPositions();
  if (points.size() < 2) return;
  std::vector<float> along(points.size(), 0.0f);
  for (size_t i = 1; i < points.size(); ++i) {
    along[i] = along[i - 1] + Vector3::Distance(points[i], points[i - 1]);
  }
  // If all points coincide the length is zero, and 1 stands in to avoid dividing by it.
  const float total = along.back() > 0.0f ? along.back() : 1.0f;
  // Makes one corner at point i. The tangent spans both neighbours, or just one at the ends, so
  // adjoining segments share the same corners and no gap opens at a bend. The side is
  // perpendicular to the tangent and the view direction; v of 0 and 1 lie half a width either way.
  const auto edge = [&](size_t i, float v) {
    const Vector3 tangent =
        (points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]).normalized();
    const Vector3 side =
        Vector3::Cross(tangent, (i_View.eye - points[i]).normalized()).normalized();
    const float t = along[i] / total;
    const Engine::Color c = i_Line.ColorAt(t);
    return Vertex{points[i] + side * (i_Line.WidthAt(t) * (v - 0.5f)), t, v, c.r, c.g, c.b, c.a};
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // Two triangles per segment share the diagonal a-d; three points give 12 vertices.
    const Vertex a = edge(i, 0.0f), b = edge(i, 1.0f), c = edge(i + 1, 0.0f), d = edge(i + 1, 1.0f);
    m_Vertices.insert(m_Vertices.end(), {a, b, d, a, d, c});
  }
}

// Handles the beams one after another, reusing the one vertex list and buffer, so each strip must
// be drawn before the next is built. GL state is changed only at the first beam that has vertices,
// and restored at the end only if that happened.
void BeamRenderer::Draw(const Engine::World& i_World, const ParticleRenderer::View& i_View,
                        TextureCache& i_Textures) {
  m_Stats = {};
  bool started = false;
  const float now = Engine::Time::time();
  for (const Engine::LineRenderer* line : i_World.FindObjectsOfType<Engine::LineRenderer>()) {
    if (!line->isActiveAndEnabled() || line->positionCount() < 2 || !IsBeam(*line)) continue;
    strip(*line, i_View);
    if (m_Vertices.empty()) continue;
    if (!started) {
      started = true;
      m_Program.Use();
      glUniformMatrix4fv(m_Program.Uniform("uViewProj"), 1, GL_FALSE, i_View.viewProj.m.data());
      glUniform1i(m_Program.Uniform("uMain"), 0);
      glUniform1i(m_Program.Uniform("uNoise"), 1);
      glBindVertexArray(m_Vao);
      // The vertex array does not keep this binding, and glBufferData below writes to whatever is
      // bound here.
      glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
      // Solid things in front still hide beams, but beams do not hide each other, and since
      // additive blending does not depend on order they need no sorting.
      glEnable(GL_DEPTH_TEST);
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      glEnable(GL_BLEND);
      // Light adds up: only what the beam adds, nothing of what lies behind it is taken away.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
    const Engine::Material& material = *line->sharedMaterial();
    const Engine::Vector2 mainScale = material.GetTextureScale(Engine::Material::kMainTex);
    const Engine::Vector2 mainOffset = material.GetTextureOffset(Engine::Material::kMainTex);
    const Engine::Vector2 noiseScale = material.GetTextureScale(Engine::BeamMaterial::kNoise);
    const Engine::Vector2 noiseOffset = material.GetTextureOffset(Engine::BeamMaterial::kNoise);
    glUniform4f(m_Program.Uniform("uMainST"), mainScale.x, mainScale.y, mainOffset.x, mainOffset.y);
    glUniform4f(m_Program.Uniform("uNoiseST"), noiseScale.x, noiseScale.y, noiseOffset.x,
                noiseOffset.y);
    // The wrap of the offset keeps the float precise however long the game has run.
    const float scroll = material.GetFloat(Engine::BeamMaterial::kScrollSpeed) * now;
    // Floor rather than truncation keeps negative speeds in range too: -1.5 becomes 0.5.
    glUniform1f(m_Program.Uniform("uScroll"), scroll - std::floor(scroll));
    glUniform1f(m_Program.Uniform("uStrength"),
                material.GetFloat(Engine::BeamMaterial::kNoiseStrength));
    const Engine::Color tint = material.color();
    glUniform4f(m_Program.Uniform("uTint"), tint.r, tint.g, tint.b, tint.a);
    const Engine::Texture* main = material.mainTexture().get();
    const Engine::Texture* noise = material.GetTexture(Engine::BeamMaterial::kNoise).get();
    // Unit 1 goes first so that unit 0 is the active one after the pass. Missing textures fall
    // back to the ones built in Init.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, noise != nullptr ? i_Textures.Get(noise) : m_Noise);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, main != nullptr ? i_Textures.Get(main) : m_Core);
    // Respecifies the whole buffer for this beam; draws already issued keep the data they were
    // given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size()));
    ++m_Stats.beams;
    ++m_Stats.drawCalls;
  }
  if (!started) return;
  // Puts back ordinary alpha blending factors, culling and depth writes. The depth test stays on
  // and the program stays in use.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace Frontend
