// A thick polyline drawn on a canvas (the gesture trail). Its points are in the rectangle's local
// space, or fractions of the rectangle (0,0 its lower-left corner, 1,1 its upper-right) when
// relativeSize is set; consecutive points are joined, or taken in separate pairs as a line list.
// Corners get bevel, miter or round joins, ends get no, square or round caps. Whoever changes the
// points marks it dirty; the front end calls BuildMesh when it is.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class UILineRenderer final : public Graphic {
 public:
  enum class JoinType { Bevel, Miter, Round };
  enum class CapType { None, Square, Round };

  // The points; after changing them through points() call SetVerticesDirty() (or SetAllDirty()).
  const std::vector<Vector2>& Points() const { return m_Points; }
  std::vector<Vector2>& points() { return m_Points; }
  void SetPoints(std::vector<Vector2> points);

  bool relativeSize() const { return m_RelativeSize; }
  void SetRelativeSize(bool relative);
  bool lineList() const { return m_LineList; }
  void SetLineList(bool list);
  float lineThickness() const { return m_Thickness; }
  void SetLineThickness(float thickness);
  JoinType lineJoins() const { return m_Joins; }
  void SetLineJoins(JoinType joins);
  CapType lineCaps() const { return m_Caps; }
  void SetLineCaps(CapType caps);
  // Triangles per half turn of a round join or cap.
  int roundSegments() const { return m_RoundSegments; }
  void SetRoundSegments(int segments);
  // A miter longer than this many half-thicknesses is cut to a bevel.
  float miterLimit() const { return m_MiterLimit; }
  void SetMiterLimit(float limit);

  const std::shared_ptr<const Texture>& texture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<const Texture> texture);
  // The part of the texture spread over the line: u along it, v across it.
  Rect uvRect() const { return m_UvRect; }
  void SetUvRect(Rect uv);

  // The triangles of the line as it stands. Repeated points are skipped (no zero-length
  // segments); fewer than two distinct points give an empty mesh.
  UIMesh BuildMesh() const;

 private:
  std::vector<Vector2> m_Points;
  bool m_RelativeSize = false;
  bool m_LineList = false;
  float m_Thickness = 2.0f;
  JoinType m_Joins = JoinType::Bevel;
  CapType m_Caps = CapType::None;
  int m_RoundSegments = 8;
  float m_MiterLimit = 4.0f;
  std::shared_ptr<const Texture> m_Texture;
  Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
