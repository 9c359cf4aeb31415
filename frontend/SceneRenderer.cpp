// The scene pass. Opaque meshes go first, nearest first. Normals come from the screen-space
// derivatives of the world position, so every triangle is shaded with its own face normal (the
// flat, low-poly look) without storing normals.
#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/GlHeaders.h"
#include "frontend/PrimitiveMesh.h"
#include "frontend/TextureCache.h"

namespace Frontend {

namespace {

using Engine::Color;
using Engine::Matrix4x4;
using Engine::Vector2;
using Engine::Vector3;

// Shared by meshes and streamed geometry. Meshes arrive in local space and are placed by uModel,
// while ribbon and sprite vertices are already in world space and are drawn with an identity
// uModel. The world position is passed on because the fragment shader derives its normals from it.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

// The derived normal is flipped towards uEye, so winding does not affect the shading.
// uLightDirection points the way the light travels, hence the minus. With the wrap, a face square
// to the light gets diffuse 1, one edge-on gets 0.25 / 1.25 = 0.2, and it reaches 0 at a dot
// product of -0.25. uLit at 0 outputs the albedo untouched.
const char* const kFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform float uLit;
out vec4 fragColor;
void main() {
  vec4 albedo = uColor * vColor * texture(uTexture, vUv);
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (dot(n, uEye - vWorld) < 0.0) n = -n;
  // Wrapped diffuse: the side away from the sun keeps some shape instead of going flat ambient.
  float diffuse = clamp((dot(n, -uLightDirection) + 0.25) / 1.25, 0.0, 1.0);
  vec3 lit = albedo.rgb * (uAmbient + uLightColor * diffuse);
  fragColor = vec4(mix(albedo.rgb, min(lit, vec3(1.0)), uLit), albedo.a);
}
)";

// A vertex rebuilt on the CPU each frame, in world space. Init describes this layout to GL through
// offsetof, with the colour read as four floats, so a change of field type must be matched there.
struct StreamVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

// One thing to draw after the opaque meshes, ordered by sorting order, then far to near.
struct SeeThrough {
  int sortingOrder = 0;
  float distance = 0.0f;
  // Exactly one of the three pointers is set, and it tells Draw how to draw the item. They are
  // borrowed from the world and used only within one Draw call.
  const Engine::MeshRenderer* mesh = nullptr;
  const Engine::LineRenderer* line = nullptr;
  const Engine::SpriteRenderer* sprite = nullptr;
};

// Determinant of the upper-left 3x3 part, so translation plays no role. Its sign tells whether the
// object is mirrored: scale (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1, since two flips make a
// rotation.
float Determinant3(const Matrix4x4& m) {
  return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
         m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
         m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

// Turns a line into a flat strip facing the viewer. Each point becomes two edge vertices, pushed
// apart at right angles to both the line and the view, and the edges are then joined into
// triangles. Fewer than two points give an empty result, which Draw skips.
std::vector<StreamVertex> LineRibbon(const Engine::LineRenderer& line, Vector3 eye,
                                     bool orthographic, Vector3 viewForward) {
  std::vector<Vector3> points = line.WorldPositions();
  // Repeating the first point makes the closing segment an ordinary one. A loop of two points is
  // left open, as closing it would only retrace the same segment.
  if (line.loop() && points.size() > 2) points.push_back(points.front());
  std::vector<StreamVertex> out;
  if (points.size() < 2) return out;
  std::vector<float> along(points.size(), 0.0f);
  for (size_t i = 1; i < points.size(); ++i) {
    along[i] = along[i - 1] + Vector3::Distance(points[i], points[i - 1]);
  }
  // When all points coincide the length is 0; dividing by 1 instead keeps t at 0 rather than NaN.
  const float total = along.back() > 0.0f ? along.back() : 1.0f;
  for (size_t i = 0; i < points.size(); ++i) {
    // Inner points take their direction from both neighbours, so adjoining segments share one edge
    // and the ribbon has no gap at a bend. The end points have one neighbour and use that segment
    // alone.
    const Vector3 prev = points[i > 0 ? i - 1 : i];
    const Vector3 next = points[i + 1 < points.size() ? i + 1 : i];
    const Vector3 tangent = (next - prev).normalized();
    const Vector3 toEye = orthographic ? -viewForward : (eye - points[i]).normalized();
    Vector3 side = Vector3::Cross(tangent, toEye).normalized();
    // Width and colour follow the distance along the line, not the point's index: points at 0, 1
    // and 4 units give t = 0, 0.25 and 1.
    const float t = along[i] / total;
    side = side * (line.WidthAt(t) * 0.5f);
    const Color c = line.ColorAt(t);
    out.push_back({points[i] - side, {t, 0.0f}, c});
    out.push_back({points[i] + side, {t, 1.0f}, c});
  }
  // As a triangle list: two triangles per segment.
  std::vector<StreamVertex> triangles;
  // Segment i uses edge vertices 2i to 2i + 3, so neighbours share a pair. Three points give 6
  // edge vertices and 2 segments, hence 12 vertices in the list.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const StreamVertex& a = out[i * 2];
    const StreamVertex& b = out[i * 2 + 1];
    const StreamVertex& c = out[i * 2 + 2];
    const StreamVertex& d = out[i * 2 + 3];
    triangles.insert(triangles.end(), {a, b, d, a, d, c});
  }
  return triangles;
}

// Builds the sprite's rectangle around its pivot and moves it to world space. The sprite must not
// be null; Draw filters those out before queueing.
std::vector<StreamVertex> SpriteQuad(const Engine::SpriteRenderer& renderer) {
  const Engine::Sprite& sprite = *renderer.sprite();
  const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
  // Pixels to world units: 64 pixels at 32 per unit is 2 units wide, and a pivot of 0.5 then puts
  // the left edge at -1.
  const Vector2 size = sprite.size() / ppu;
  const float x0 = -sprite.pivot.x * size.x;
  const float y0 = -sprite.pivot.y * size.y;
  float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  // The rect is in texture pixels and is scaled to 0..1. Without a texture of known size the full
  // 0..1 range stays, which also avoids a division by zero.
  if (sprite.texture && sprite.texture->width > 0 && sprite.texture->height > 0) {
    const float tw = static_cast<float>(sprite.texture->width);
    const float th = static_cast<float>(sprite.texture->height);
    u0 = sprite.rect.x / tw;
    v0 = sprite.rect.y / th;
    u1 = (sprite.rect.x + sprite.rect.width) / tw;
    v1 = (sprite.rect.y + sprite.rect.height) / th;
  }
  // Flipping swaps texture coordinates rather than corners, so the picture turns over inside the
  // same rectangle even when the pivot is off centre.
  if (renderer.flipX()) std::swap(u0, u1);
  if (renderer.flipY()) std::swap(v0, v1);
  const Matrix4x4 toWorld = renderer.transform().localToWorldMatrix();
  auto at = [&](float fx, float fy, float u, float v) {
    return StreamVertex{toWorld.MultiplyPoint3x4({x0 + fx * size.x, y0 + fy * size.y, 0.0f}),
                        {u, v},
                        renderer.color()};
  };
  const StreamVertex a = at(0, 0, u0, v0), b = at(1, 0, u1, v0), c = at(1, 1, u1, v1),
                     d = at(0, 1, u0, v1);
  return {a, b, c, a, c, d};
}

}  // namespace

// Needs a current GL context and must succeed before Draw. It stops at the first failure with the
// reason in error; Release frees whatever was created by then.
bool SceneRenderer::Init(std::string& error) {
  if (!m_Program.Build(kVertexShader, kFragmentShader, error)) return false;
  // The loop index is the PrimitiveType value, and drawMesh indexes m_Meshes by the same cast. The
  // enum must therefore run from 0 to 5 without gaps, and a new shape needs this bound raised.
  for (int i = 0; i < 6; ++i) {
    const PrimitiveMesh mesh = PrimitiveMesh::Build(static_cast<Engine::PrimitiveType>(i));
    GpuMesh& gpu = m_Meshes[i];
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.ibo);
    // The vertex array records the element buffer binding, so this must happen while gpu.vao is
    // bound. Drawing later needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    gpu.indexCount = static_cast<int>(mesh.indices.size());
  }
  glGenVertexArrays(1, &m_StreamVao);
  glBindVertexArray(m_StreamVao);
  glGenBuffers(1, &m_StreamVbo);
  // No data yet: the attribute pointers record the buffer's name, so Draw can refill it at any
  // size without describing the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, m_StreamVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(StreamVertex),
                        reinterpret_cast<const void*>(offsetof(StreamVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(StreamVertex),
                        reinterpret_cast<const void*>(offsetof(StreamVertex, uv)));
  // Only the stream's vertex array enables the colour attribute; primitive meshes have no colours
  // and get a constant one in drawMesh.
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(StreamVertex),
                        reinterpret_cast<const void*>(offsetof(StreamVertex, color)));
  glBindVertexArray(0);
  return m_Particles.Init(error) && m_Beams.Init(error);
}

// Needs the GL context that Init used. Mesh and stream handles are zeroed once deleted, so a
// repeated call does not delete them twice.
void SceneRenderer::Release() {
  for (GpuMesh& gpu : m_Meshes) {
    if (gpu.vao != 0) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vbo != 0) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.ibo != 0) glDeleteBuffers(1, &gpu.ibo);
    gpu = GpuMesh{};
  }
  if (m_StreamVao != 0) glDeleteVertexArrays(1, &m_StreamVao);
  if (m_StreamVbo != 0) glDeleteBuffers(1, &m_StreamVbo);
  m_StreamVao = m_StreamVbo = 0;
  m_Program.Release();
  m_Particles.Release();
  m_Beams.Release();
}

// The camera list can span several worlds, so others are skipped. A main camera wins wherever it
// stands in the list; otherwise the first one of this world is used, and null means there is none.
Engine::Camera* SceneRenderer::SceneCamera(const Engine::World& world) {
  Engine::Camera* first = nullptr;
  for (Engine::Camera* camera : Engine::Camera::allCameras()) {
    if (&camera->world() != &world) continue;
    if (camera->isMainCamera()) return camera;
    if (first == nullptr) first = camera;
  }
  return first;
}

void SceneRenderer::Draw(const Engine::World& world, int width, int height,
                         TextureCache& textures) {
  m_Stats = {};
  glViewport(0, 0, width, height);
  // glClear obeys both the scissor box and the depth mask, so both are reset first; otherwise part
  // of the old picture or the old depths could survive.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  Engine::Camera* camera = SceneCamera(world);
  // The whole target gets the background colour, including what lies outside the camera's area.
  // Without a camera the frame is plain black and the stats stay at zero.
  const Color background = camera ? camera->backgroundColor() : Color::black();
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera == nullptr) return;

  // The camera's area of the screen, in this target's pixels.
  const Engine::Rect area = camera->pixelRect();
  // pixelRect is in Screen pixels and the target may differ in size: with a Screen 1280 wide and a
  // target 2560 wide, sx is 2 and an area starting at x = 100 starts at 200.
  const float sx = static_cast<float>(width) / static_cast<float>(Engine::Screen::width());
  const float sy = static_cast<float>(height) / static_cast<float>(Engine::Screen::height());
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(std::lround(area.x * sx)),
            static_cast<GLint>(std::lround(area.y * sy)),
            static_cast<GLsizei>(std::lround(area.width * sx)),
            static_cast<GLsizei>(std::lround(area.height * sy)));
  glViewport(static_cast<GLint>(std::lround(area.x * sx)),
             static_cast<GLint>(std::lround(area.y * sy)),
             static_cast<GLsizei>(std::lround(area.width * sx)),
             static_cast<GLsizei>(std::lround(area.height * sy)));

  const Matrix4x4 viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
  const Engine::Transform& eyeTransform = camera->transform();
  const Vector3 forward = eyeTransform.forward();
  // An orthographic view has no single eye point. Moving it 100000 units back makes the directions
  // to it nearly parallel and lets distance from it stand in for depth along the view, so shading
  // and sorting need no special case.
  const Vector3 eye =
      camera->orthographic() ? eyeTransform.position() - forward * 1.0e5f : eyeTransform.position();

  // The first active directional light is used and the others are ignored. With none, the black
  // light colour leaves only ambient, and this direction merely gives the shader a valid vector.
  Vector3 lightDirection = Vector3(0.3f, -1.0f, 0.4f).normalized();
  Color lightColor = Color::black();
  for (const Engine::Light* light : world.FindObjectsOfType<Engine::Light>()) {
    if (!light->isActiveAndEnabled() || light->type() != Engine::Light::Type::Directional) continue;
    lightDirection = light->transform().forward();
    lightColor = light->color() * light->intensity();
    break;
  }
  const Color ambient =
      Engine::RenderSettings::ambientLight() * Engine::RenderSettings::ambientIntensity();

  m_Program.Use();
  glUniformMatrix4fv(m_Program.Uniform("uViewProj"), 1, GL_FALSE, viewProj.m.data());
  glUniform3f(m_Program.Uniform("uLightDirection"), lightDirection.x, lightDirection.y,
              lightDirection.z);
  glUniform3f(m_Program.Uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
  glUniform3f(m_Program.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
  glUniform3f(m_Program.Uniform("uEye"), eye.x, eye.y, eye.z);
  glUniform1i(m_Program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  const int uModel = m_Program.Uniform("uModel");
  const int uColor = m_Program.Uniform("uColor");
  const int uUv = m_Program.Uniform("uUvTransform");
  const int uLit = m_Program.Uniform("uLit");

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);

  // Serves both the opaque and the see-through pass. It sets everything that varies per object,
  // but relies on the caller for the program, blending, depth writes and culling.
  auto drawMesh = [&](const Engine::MeshRenderer& renderer) {
    const std::shared_ptr<Engine::Material> material = renderer.sharedMaterial();
    const Color color = material ? material->color() : Color::white();
    const Matrix4x4 model = renderer.transform().localToWorldMatrix();
    // Our meshes turn clockwise on screen when facing the camera (the world-to-view flip of z);
    // a mirrored object turns them the other way.
    glFrontFace(Determinant3(model) < 0.0f ? GL_CCW : GL_CW);
    glUniformMatrix4fv(uModel, 1, GL_FALSE, model.m.data());
    glUniform4f(uColor, color.r, color.g, color.b, color.a);
    Vector2 scale = Vector2::one();
    Vector2 offset = Vector2::zero();
    const Engine::Texture* texture = nullptr;
    if (material) {
      texture = material->mainTexture().get();
      scale = material->mainTextureScale();
      offset = material->mainTextureOffset();
    }
    glUniform4f(uUv, scale.x, scale.y, offset.x, offset.y);
    // Shaders named "Unlit..." (skies, backdrops, signs) show their colour and texture as they
    // are, whatever the light.
    const bool unlit = material && material->shader().rfind("Unlit", 0) == 0;
    glUniform1f(uLit, unlit ? 0.0f : 1.0f);
    glBindTexture(GL_TEXTURE_2D, textures.Get(texture));
    const GpuMesh& gpu = m_Meshes[static_cast<int>(renderer.primitive())];
    glBindVertexArray(gpu.vao);
    // The mesh's vertex array leaves attribute 2 disabled, so GL feeds this constant to each
    // vertex. GL's initial value is (0, 0, 0, 1), which would multiply every mesh to black.
    glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_SHORT, nullptr);
    ++m_Stats.meshes;
  };

  std::vector<SeeThrough> later;
  // Opaque meshes near to far: what is hidden behind the runners and tracks (the sky's far
  // quad above all) fails the depth test before it is shaded, which the software rasterizer
  // feels most.
  std::vector<std::pair<float, const Engine::MeshRenderer*>> opaque;
  for (const Engine::MeshRenderer* renderer : world.FindObjectsOfType<Engine::MeshRenderer>()) {
    if (!renderer->isActiveAndEnabled()) continue;
    const std::shared_ptr<Engine::Material> material = renderer->sharedMaterial();
    // Only the material colour's alpha decides the pass: 0 or less is skipped, below 1 is sorted
    // and blended, the rest is opaque. A texture's own alpha is not looked at, and has no visible
    // effect in the opaque pass, where blending is off.
    const float alpha = material ? material->color().a : 1.0f;
    if (alpha <= 0.0f) continue;
    const float distance = Vector3::Distance(eye, renderer->transform().position());
    if (alpha < 1.0f) {
      later.push_back({renderer->sortingOrder(), distance, renderer, nullptr, nullptr});
      continue;
    }
    opaque.emplace_back(distance, renderer);
  }
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [distance, renderer] : opaque) drawMesh(*renderer);
  for (const Engine::LineRenderer* line : world.FindObjectsOfType<Engine::LineRenderer>()) {
    // Beams are drawn by m_Beams further down, so queueing them here would draw them twice.
    if (!line->isActiveAndEnabled() || line->positionCount() < 2 || BeamRenderer::IsBeam(*line)) {
      continue;
    }
    later.push_back({line->sortingOrder(), Vector3::Distance(eye, line->transform().position()),
                     nullptr, line, nullptr});
  }
  for (const Engine::SpriteRenderer* sprite : world.FindObjectsOfType<Engine::SpriteRenderer>()) {
    if (!sprite->isActiveAndEnabled() || !sprite->sprite()) continue;
    later.push_back({sprite->sortingOrder(), Vector3::Distance(eye, sprite->transform().position()),
                     nullptr, nullptr, sprite});
  }
  // Sorting order outranks distance across meshes, lines and sprites alike: order 0 at 9 units,
  // then order 0 at 5, then order 1 at 20. The stable sort keeps ties in the order they were
  // queued.
  std::stable_sort(later.begin(), later.end(), [](const SeeThrough& a, const SeeThrough& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });

  glEnable(GL_BLEND);
  // Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
  // where SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Opaque meshes still hide these items through the depth test, but the items do not hide one
  // another, so blending depends on the sorted order alone.
  glDepthMask(GL_FALSE);
  const Matrix4x4 identity = Matrix4x4::identity();
  for (const SeeThrough& item : later) {
    if (item.mesh) {
      drawMesh(*item.mesh);
      continue;
    }
    std::vector<StreamVertex> vertices;
    const Engine::Renderer* renderer = nullptr;
    const Engine::Texture* texture = nullptr;
    if (item.line) {
      vertices = LineRibbon(*item.line, eye, camera->orthographic(), forward);
      renderer = item.line;
      ++m_Stats.lines;
    } else {
      vertices = SpriteQuad(*item.sprite);
      renderer = item.sprite;
      texture = item.sprite->sprite()->texture.get();
      ++m_Stats.sprites;
    }
    if (vertices.empty()) continue;
    const std::shared_ptr<Engine::Material> material = renderer->sharedMaterial();
    const Color tint = material ? material->color() : Color::white();
    // A line takes its texture from the material, while a sprite keeps its own and uses the
    // material only as a tint.
    if (item.line && material) texture = material->mainTexture().get();
    // The winding of a ribbon or sprite depends on the view, the line's direction and any
    // mirroring, so culling could drop it. It is switched back on below because the next item may
    // be a mesh.
    glDisable(GL_CULL_FACE);
    glUniformMatrix4fv(uModel, 1, GL_FALSE, identity.m.data());
    glUniform4f(uColor, tint.r, tint.g, tint.b, tint.a);
    glUniform4f(uUv, 1.0f, 1.0f, 0.0f, 0.0f);
    glUniform1f(uLit, 0.0f);
    glBindTexture(GL_TEXTURE_2D, textures.Get(texture));
    glBindVertexArray(m_StreamVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_StreamVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(StreamVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glEnable(GL_CULL_FACE);
  }
  const ParticleRenderer::View view{viewProj, eye, forward, eyeTransform.right(),
                                    eyeTransform.up()};
  // Both come after the whole sorted list, so sorting order cannot place them among its items.
  // Particles go last because their Draw leaves blending off and depth writes on, which would
  // change the state the beams start from.
  m_Beams.Draw(world, view, textures);
  m_Particles.Draw(world, view, textures);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace Frontend
