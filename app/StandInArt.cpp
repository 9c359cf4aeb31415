// Stand-in pictures for the game's named textures.
#include "app/StandInArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/TextureCache.h"
#include "game/content/GameScene.h"

namespace GlyphGauntlet {

namespace {

using Engine::Color;
using Engine::Vector2;

// Draws the game's named textures from arithmetic alone, pixel by pixel, and hands them to the
// texture cache. RegisterAll is the way in: it makes a gradient for each sky in the table, a coin,
// a glow, and a picture of the first template of each gesture that has one. Shapes are drawn by
// distance: each pixel centre is measured against a segment or a middle point, and the distance,
// clamped to 0..1, becomes a blend or an alpha, which gives soft edges.
struct SkyColours {
  const char* Name;
  Color Top;
  Color Horizon;
};

// Deep enough at the top that the white captions read against them.
constexpr SkyColours kSkies[] = {
    {"bg_sky", {0.16f, 0.45f, 0.85f, 1.0f}, {0.60f, 0.84f, 0.97f, 1.0f}},
    {"bg_sunset", {0.30f, 0.18f, 0.52f, 1.0f}, {0.98f, 0.60f, 0.38f, 1.0f}},
    {"bg_night", {0.03f, 0.06f, 0.18f, 1.0f}, {0.18f, 0.28f, 0.52f, 1.0f}},
};

// Projects p onto the line through a and b and clamps to the ends. From (0,0) to (10,0), the point
// (3,4) gives t = 0.3 and distance 4; (13,4) gives 1.3, clamped to 1, and distance 5. A segment of
// no length counts as the point a, which avoids a division by zero.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  float t = length2 > 0.0f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const Vector2 d = p - (a + ab * t);
  return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

Frontend::RgbaImage StandInArt::Sky(const std::string& i_Name) {
  for (const SkyColours& sky : kSkies) {
    if (i_Name != sky.Name) continue;
    constexpr int kHeight = 256;
    // Four columns are enough, since the colour changes only from row to row.
    Frontend::RgbaImage image(4, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      // Divided by 255, not 256, so the last row reaches the horizon colour exactly.
      const float t = static_cast<float>(y) / static_cast<float>(kHeight - 1);
      const Color c = Color::Lerp(sky.Top, sky.Horizon, t);
      for (int x = 0; x < image.width; ++x) image.Set(x, y, c);
    }
    return image;
  }
  return {};
}

Frontend::RgbaImage StandInArt::Glyph(
    const ZR::Game::Data::GestureTemplatesAsset::Template& i_Shape, int i_Size) {
  Frontend::RgbaImage image(i_Size, i_Size);
  const float size = static_cast<float>(i_Size);
  // Everything scales with the size. At 100 pixels the margin is 18, the span 64 and the stroke
  // radius 5.5, so (0,0) lands at (18,82) and (1,1) at (82,18).
  const float margin = 0.18f * size;
  const float span = size - 2.0f * margin;
  const float radius = 0.055f * size;
  // Unit square (y up) to pixel centres (rows down).
  const auto toPixels = [&](Vector2 p) {
    return Vector2{margin + p.x * span, margin + (1.0f - p.y) * span};
  };
  std::vector<std::pair<Vector2, Vector2>> segments;
  // Far outside the image, so a shape without points gets no start mark.
  Vector2 start{-1e6f, -1e6f};
  for (const auto& line : i_Shape.lines) {
    if (line.points.empty()) continue;
    // The start can move until a segment exists, so a leading line of one point gives way to the
    // next line.
    if (segments.empty()) start = toPixels(line.points.front());
    for (size_t i = 1; i < line.points.size(); ++i) {
      segments.emplace_back(toPixels(line.points[i - 1]), toPixels(line.points[i]));
    }
    // With two points the closing segment would only retrace the first.
    if (line.closed && line.points.size() > 2) {
      segments.emplace_back(toPixels(line.points.back()), toPixels(line.points.front()));
    }
  }
  const Color paper = Color::white();
  const Color ink{0.12f, 0.14f, 0.2f, 1.0f};
  const Color startInk{0.9f, 0.2f, 0.2f, 1.0f};
  for (int y = 0; y < i_Size; ++y) {
    for (int x = 0; x < i_Size; ++x) {
      const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float d = 1e9f;
      for (const auto& [a, b] : segments) d = std::min(d, DistanceToSegment(p, a, b));
      // One pixel of smoothing at the edge of the ink.
      const float inked = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
      Color c = Color::Lerp(paper, ink, inked);
      const Vector2 fromStart = p - start;
      const float dStart = std::sqrt(fromStart.x * fromStart.x + fromStart.y * fromStart.y);
      // Blended last, so the start dot, 1.9 times the stroke's radius, covers the ink beneath it.
      c = Color::Lerp(c, startInk, std::clamp(1.9f * radius + 0.5f - dStart, 0.0f, 1.0f));
      image.Set(x, y, c);
    }
  }
  return image;
}

Frontend::RgbaImage StandInArt::Coin(int i_Size) {
  Frontend::RgbaImage image(i_Size, i_Size);
  const float size = static_cast<float>(i_Size);
  // One pixel short of the edge, which leaves room for the smoothed rim.
  const float radius = 0.5f * size - 1.0f;
  const Vector2 centre{0.5f * size, 0.5f * size};
  for (int y = 0; y < i_Size; ++y) {
    for (int x = 0; x < i_Size; ++x) {
      const Vector2 d =
          Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - centre;
      const float r = std::sqrt(d.x * d.x + d.y * d.y) / radius;  // 0 in the middle, 1 at the edge
      // The rim, a groove inside it, and the face lit from the top left (rows grow downward).
      float shade = r > 0.84f ? 0.68f : 1.0f;
      // The groove is deepest at r = 0.72, taking the face from 1 to 0.84, and fades out by 0.755,
      // well inside the rim.
      shade -= 0.16f * std::clamp(1.0f - std::abs(r - 0.72f) / 0.035f, 0.0f, 1.0f);
      // The sum is positive towards the bottom right, so only that half darkens, by at most 0.12.
      if (r <= 0.84f) shade -= 0.12f * std::clamp((d.x + d.y) / radius, 0.0f, 1.0f);
      // One pixel of smoothing at the disc's edge.
      const float coverage = std::clamp((1.0f - r) * radius + 0.5f, 0.0f, 1.0f);
      image.Set(x, y, Color(shade, shade, shade, coverage));
    }
  }
  return image;
}

Frontend::RgbaImage StandInArt::Glow(int i_Size) {
  Frontend::RgbaImage image(i_Size, i_Size);
  const float half = 0.5f * static_cast<float>(i_Size);
  for (int y = 0; y < i_Size; ++y) {
    for (int x = 0; x < i_Size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Smoothstep on the alpha, so the glow eases out at both ends: a fade of 0.5 stays 0.5, but
      // 0.25 drops to about 0.16. The corners lie beyond the radius and are fully clear.
      image.Set(x, y, Color(1.0f, 1.0f, 1.0f, fade * fade * (3.0f - 2.0f * fade)));
    }
  }
  return image;
}

void StandInArt::RegisterAll(Frontend::TextureCache& io_Cache,
                             const ZR::Game::Data::GestureTemplatesAsset& i_Gestures) {
  for (const SkyColours& sky : kSkies) io_Cache.Register(sky.Name, Sky(sky.Name));
  io_Cache.Register(ZR::Game::Content::GameScene::kCoinTexture, Coin());
  io_Cache.Register(ZR::Game::Content::GameScene::kCoinGlowTexture, Glow());
  for (const auto& gesture : i_Gestures.gestures) {
    // Glyph is given the first template, and front() on an empty vector is undefined.
    if (gesture.templates.empty()) continue;
    io_Cache.Register(std::string(ZR::Game::Data::GestureType::Name(gesture.type)),
                      Glyph(gesture.templates.front()));
  }
}

}  // namespace GlyphGauntlet
