// The canvas pass. Geometry is built in each graphic's local space (the engine's meshes and our
// image and text layouts), taken to the world by the graphic's Transform, and drawn through the
// canvas's view: the screen's pixels for an overlay, the camera's projection otherwise.
#include "frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "frontend/FontAtlas.h"
#include "frontend/GlHeaders.h"
#include "frontend/ImageMesh.h"
#include "frontend/ShaderSources.h"
#include "frontend/TextLayout.h"
#include "frontend/TextureCache.h"

namespace Frontend {

namespace {

using Engine::Canvas;
using Engine::Color;
using Engine::GameObject;
using Engine::Graphic;
using Engine::Matrix4x4;

const char* const kVertexShader = ShaderSources::kColoredVertex;

// Both modes share one program, and uMode picks the branch. In a flat part of the distance field
// fwidth is 0, so the 1/255 floor keeps the two smoothstep edges apart, as equal edges give an
// undefined result. With fwidth(d) = 0.1, w is 0.07 and the alpha climbs from 0 at d = 0.43 to
// full at d = 0.57.
const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
  if (uMode == 1) {
    // Glyph distance field: 0.5 on the outline; the edge is smoothed over about one pixel.
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.7, 1.0 / 255.0);
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
  } else {
    fragColor = vColor * texture(uTexture, vUv);
  }
}
)";

constexpr int kImageMode = 0;
// Must stay equal to the literal 1 that the fragment shader compares uMode with.
constexpr int kGlyphMode = 1;

// One canvas (or nested canvas that overrides sorting) and the graphics it draws, in order.
struct CanvasBatch {
  const Canvas* canvas = nullptr;
  // Null for an overlay, which selects the pixel projection and sorts the batch after the camera
  // canvases.
  const Engine::Camera* camera = nullptr;
  int sortingOrder = 0;
  std::vector<const Graphic*> graphics;
};

// Walks depth first and adds an object's graphics before its children's, so children paint over
// their parent. The batch is passed as an index because push_back may move the vector's elements,
// which would leave a reference dangling. An inactive object cuts off its whole subtree.
void Collect(const GameObject& object, size_t batch, std::vector<CanvasBatch>& batches) {
  if (!object.activeSelf()) return;
  // The walk starts on the object that holds the batch's own canvas, so that canvas must not open
  // a second batch. A nested canvas that is disabled or does not override sorting leaves its
  // graphics in the surrounding batch.
  if (const Canvas* nested = object.GetComponent<Canvas>();
      nested && nested != batches[batch].canvas && nested->isActiveAndEnabled() &&
      nested->overrideSorting()) {
    CanvasBatch own;
    own.canvas = nested;
    own.camera = batches[batch].camera;
    own.sortingOrder = nested->sortingOrder();
    batches.push_back(std::move(own));
    // Redirects this object and its descendants only: the index is a by-value parameter, so
    // siblings still go to the parent's batch.
    batch = batches.size() - 1;
  }
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->isActiveAndEnabled()) batches[batch].graphics.push_back(graphic);
  }
  for (size_t i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), batch, batches);
}

// Screen pixels (origin bottom left) to clip space.
Matrix4x4 PixelProjection() {
  // Scales by the Screen size, not the target's, so a target of another size shows the same layout
  // stretched to it. With a Screen 720 wide, x = 0 maps to -1, 360 to 0 and 720 to 1.
  Matrix4x4 m = Matrix4x4::identity();
  m(0, 0) = 2.0f / static_cast<float>(Engine::Screen::width());
  m(1, 1) = 2.0f / static_cast<float>(Engine::Screen::height());
  m(2, 2) = 0.0f;  // a flat overlay: every point on the same depth
  m(0, 3) = -1.0f;
  m(1, 3) = -1.0f;
  return m;
}

}  // namespace

// Uploaded as raw bytes, so the field order has to match the attribute pointers in Init, the
// shader's locations 0 to 2 and the braced list in Append.
struct UiRenderer::Vertex {
  float x, y, z;
  float u, v;
  float r, g, b, a;
};

// Defined here, where Vertex is complete; the header only declares it, and the vector member needs
// the full type to be built and destroyed.
UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() { Release(); }

// Needs a current GL context. Only a shader that does not build makes it return false; a null font
// is accepted, and its texture id stays 0.
bool UiRenderer::Init(std::shared_ptr<const FontAtlas> regular,
                      std::shared_ptr<const FontAtlas> bold, std::string& error) {
  if (!m_Program.Build(kVertexShader, kFragmentShader, error)) return false;
  m_Fonts[0] = std::move(regular);
  m_Fonts[1] = std::move(bold);
  for (int i = 0; i < 2; ++i) {
    if (!m_Fonts[i]) continue;
    glGenTextures(1, &m_FontTextures[i]);
    glBindTexture(GL_TEXTURE_2D, m_FontTextures[i]);
    // Atlas rows are one byte per pixel without padding. Under GL's default alignment of 4, a row
    // 510 pixels wide would be read as 512 bytes and the glyphs would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_Fonts[i]->width(), m_Fonts[i]->height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, m_Fonts[i]->pixels().data());
    // The default minifying filter expects mipmaps, and none are uploaded; without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glGenVertexArrays(1, &m_Vao);
  glBindVertexArray(m_Vao);
  glGenBuffers(1, &m_Vbo);
  glGenBuffers(1, &m_Ibo);
  glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
  // The vertex array remembers this index buffer binding but not the GL_ARRAY_BUFFER one, which is
  // why Draw binds m_Vbo again and leaves m_Ibo out.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
  return true;
}

// Zeroes the ids it deletes, so the destructor can run after an explicit call. The fonts stay
// referenced; only their textures go.
void UiRenderer::Release() {
  for (uint32_t& t : m_FontTextures) {
    if (t != 0) glDeleteTextures(1, &t);
    t = 0;
  }
  if (m_Vao != 0) glDeleteVertexArrays(1, &m_Vao);
  if (m_Vbo != 0) glDeleteBuffers(1, &m_Vbo);
  if (m_Ibo != 0) glDeleteBuffers(1, &m_Ibo);
  m_Vao = m_Vbo = m_Ibo = 0;
  m_Program.Release();
}

// Takes a column-major matrix: m[12] to m[14] hold the translation. Mesh positions are
// two-dimensional, so the z column, m[8] to m[10], plays no part.
void UiRenderer::Append(const Engine::UIMesh& mesh, const float* m, uint32_t texture, int mode) {
  if (mesh.indices.empty()) return;
  // A draw call has one texture and one mode. Pending geometry must go out before the two members
  // below are overwritten, since Flush reads them.
  if ((texture != m_BatchTexture || mode != m_BatchMode) && !m_Indices.empty()) Flush();
  m_BatchTexture = texture;
  m_BatchMode = mode;
  // Mesh indices count from the mesh's own first vertex. With 8 vertices already pending, a
  // triangle 0, 1, 2 is stored as 8, 9, 10.
  const auto base = static_cast<uint32_t>(m_Vertices.size());
  for (const Engine::UIVertex& v : mesh.vertices) {
    const float x = v.position.x, y = v.position.y;
    m_Vertices.push_back({m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13],
                          m[2] * x + m[6] * y + m[14], v.uv.x, v.uv.y, v.color.r, v.color.g,
                          v.color.b, v.color.a});
  }
  for (uint32_t i : mesh.indices) m_Indices.push_back(base + i);
}

void UiRenderer::AppendEffects(const Engine::Graphic& graphic, const float* localToWorld,
                               uint32_t texture, int mode) {
  // The copies share the graphic's texture and mode, so they join its batch: no extra draw call.
  for (const auto& component : graphic.gameObject().components()) {
    const auto* effect = dynamic_cast<const Engine::Shadow*>(component.get());
    if (effect == nullptr || !effect->isActiveAndEnabled()) continue;
    for (int copy = 0; copy < effect->CopyCount(); ++copy) {
      const Engine::Vector2 offset = effect->CopyOffset(copy);
      // Each copy starts again from the untouched m_Scratch, so offsets and colours do not pile
      // up, and a second effect does not copy the first one's copies.
      m_EffectScratch.vertices = m_Scratch.vertices;
      m_EffectScratch.indices = m_Scratch.indices;
      for (Engine::UIVertex& v : m_EffectScratch.vertices) {
        // The offset is applied in local space, before the matrix, so it turns and scales with the
        // graphic.
        v.position.x += offset.x;
        v.position.y += offset.y;
        v.color = effect->CopyColor(v.color);
      }
      Append(m_EffectScratch, localToWorld, texture, mode);
    }
  }
}

// Relies on the program, vertex array, array buffer and texture unit that Draw has bound. Clearing
// at the end lets the next Append start at base 0.
void UiRenderer::Flush() {
  if (m_Indices.empty()) return;
  glBindTexture(GL_TEXTURE_2D, m_BatchTexture);
  glUniform1i(m_Program.Uniform("uMode"), m_BatchMode);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex)),
               m_Vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(m_Indices.size() * sizeof(uint32_t)), m_Indices.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_Indices.size()), GL_UNSIGNED_INT, nullptr);
  ++m_Stats.drawCalls;
  m_Vertices.clear();
  m_Indices.clear();
}

void UiRenderer::Draw(const Engine::World& world, int width, int height, TextureCache& textures) {
  m_Stats = {};
  std::vector<CanvasBatch> batches;
  for (const Canvas* canvas : Canvas::allCanvases()) {
    // The list can hold canvases of other worlds. Nested canvases are skipped here because Collect
    // reaches them from their root.
    if (&canvas->world() != &world || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) {
      continue;
    }
    CanvasBatch root;
    root.canvas = canvas;
    root.camera = canvas->eventCamera();
    root.sortingOrder = canvas->sortingOrder();
    batches.push_back(std::move(root));
    Collect(canvas->gameObject(), batches.size() - 1, batches);
  }
  if (batches.empty()) return;
  // Layouts changed since the last frame's pass (by code between frames) are brought up to date.
  Canvas::ForceUpdateCanvases(const_cast<Engine::World&>(world));
  // Stability matters for ties: a nested canvas with its parent's sorting order was collected
  // later, so it still draws over the parent.
  std::stable_sort(batches.begin(), batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
    const bool aOverlay = a.camera == nullptr, bOverlay = b.camera == nullptr;
    if (aOverlay != bOverlay) return bOverlay;  // camera canvases first, overlays on top
    if (!aOverlay && a.camera->depth() != b.camera->depth()) {
      return a.camera->depth() < b.camera->depth();
    }
    return a.sortingOrder < b.sortingOrder;
  });

  m_Program.Use();
  glUniform1i(m_Program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(m_Vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
  // Paint order alone decides what covers what, so depth is neither tested nor written. Culling is
  // off so that a graphic mirrored by a negative scale still shows.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha gets its own factors so that an opaque target stays opaque: a source alpha of 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Converts the camera's pixelRect from Screen pixels to target pixels: on a 1440 wide target
  // with a 720 wide Screen, sx is 2 and x = 100 becomes 200.
  const float sx = static_cast<float>(width) / static_cast<float>(Engine::Screen::width());
  const float sy = static_cast<float>(height) / static_cast<float>(Engine::Screen::height());

  for (const CanvasBatch& batch : batches) {
    Matrix4x4 viewProj = PixelProjection();
    // Set again for each batch, because a camera canvas before it may have narrowed the viewport.
    glViewport(0, 0, width, height);
    if (batch.camera != nullptr) {
      viewProj = batch.camera->projectionMatrix() * batch.camera->worldToCameraMatrix();
      const Engine::Rect area = batch.camera->pixelRect();
      glViewport(static_cast<GLint>(std::lround(area.x * sx)),
                 static_cast<GLint>(std::lround(area.y * sy)),
                 static_cast<GLsizei>(std::lround(area.width * sx)),
                 static_cast<GLsizei>(std::lround(area.height * sy)));
    }
    glUniformMatrix4fv(m_Program.Uniform("uViewProj"), 1, GL_FALSE, viewProj.m.data());
    ++m_Stats.canvases;
    for (const Graphic* graphic : batch.graphics) {
      const Color drawn = graphic->drawnColor();
      // A fully transparent graphic is dropped together with its shadow copies, and does not count
      // in the stats.
      if (drawn.a <= 0.0f) continue;
      m_Scratch.Clear();
      uint32_t texture = textures.white();
      int mode = kImageMode;
      const Engine::Rect rect = graphic->rectTransform().rect();
      if (const auto* image = dynamic_cast<const Engine::Image*>(graphic)) {
        AppendImageMesh(ShapeOf(*image), m_Scratch);
        texture = textures.Get(image->mainTexture().get());
      } else if (const auto* text = dynamic_cast<const Engine::Text*>(graphic)) {
        const Engine::FontStyle style = text->fontStyle();
        const bool bold =
            style == Engine::FontStyle::Bold || style == Engine::FontStyle::BoldAndItalic;
        // Bold text falls back to the regular atlas when no bold one was given.
        const int font = bold && m_Fonts[1] ? 1 : 0;
        if (!m_Fonts[font]) continue;
        TextStyle ts;
        ts.fontSize = static_cast<float>(text->fontSize());
        ts.alignment = text->alignment();
        ts.color = drawn;
        ts.italic = style == Engine::FontStyle::Italic || style == Engine::FontStyle::BoldAndItalic;
        LayoutText(*m_Fonts[font], text->text(), ts, rect, m_Scratch);
        texture = m_FontTextures[font];
        mode = kGlyphMode;
      } else if (const auto* line = dynamic_cast<const Engine::UILineRenderer*>(graphic)) {
        m_Scratch = line->BuildMesh();
        // The mesh carries the line's own colour; canvas groups fade it on top.
        const float fade = Engine::CanvasGroup::EffectiveAlpha(line->gameObject());
        for (Engine::UIVertex& v : m_Scratch.vertices) v.color.a *= fade;
        texture = textures.Get(line->texture().get());
      } else {
        // Any other graphic fills its rectangle with its colour.
        ImageShape plain;
        plain.rect = rect;
        plain.color = drawn;
        AppendImageMesh(plain, m_Scratch);
      }
      ++m_Stats.graphics;
      const Matrix4x4 toWorld = graphic->transform().localToWorldMatrix();
      // Has to come before the graphic's own Append: with no depth test, whatever is appended
      // first lies underneath.
      AppendEffects(*graphic, toWorld.m.data(), texture, mode);
      Append(m_Scratch, toWorld.m.data(), texture, mode);
    }
    // The view matrix and viewport belong to this batch, so its geometry must be drawn before the
    // next one changes them.
    Flush();
  }
  glDisable(GL_BLEND);
  // Clearing the depth buffer obeys this mask, so leaving it off would make a later depth clear do
  // nothing.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glViewport(0, 0, width, height);
}

}  // namespace Frontend
