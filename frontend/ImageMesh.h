// The triangles of a canvas image in its rectangle's local space: the whole picture, or the part a
// fill shows (a bar cut from one edge, or a pie swept around a corner, an edge's middle or the
// centre). Radial origins count as the image's fill origin does: Radial90 the corners bottom left,
// top left, top right, bottom right; Radial180 the edges bottom, left, top, right; Radial360 the
// directions bottom, right, top, left. Clockwise pies start at the counter-clockwise end of their
// range (from the bottom-left corner: at the left edge, turning toward the bottom one). Sprites
// carry no border, so sliced and tiled images draw like simple ones.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIMesh.h"

namespace Frontend {

struct ImageShape {
  Engine::Rect rect;            // local rectangle
  Engine::Rect uv{0, 0, 1, 1};  // the sprite's part of its texture
  Engine::Color color = Engine::Color::white();
  Engine::Image::Type type = Engine::Image::Type::Simple;
  Engine::Image::FillMethod fillMethod = Engine::Image::FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
};

// What an image component draws (its drawn colour, sprite area and preserved aspect included).
ImageShape ShapeOf(const Engine::Image& image);
// Appends the shape's triangles to the mesh.
void AppendImageMesh(const ImageShape& shape, Engine::UIMesh& mesh);

}  // namespace Frontend
