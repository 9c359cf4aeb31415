// The base of everything drawn on a canvas: a colour, whether it catches the pointer, and dirty
// flags that tell the front end to rebuild its geometry or material.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return m_Color; }
  void SetColor(Color color);
  // The colour as drawn: its alpha multiplied by the canvas groups above it.
  Color drawnColor() const;

  bool raycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool value) { m_RaycastTarget = value; }

  // The graphic's rectangle, added when missing.
  RectTransform& rectTransform() const;
  // The nearest enabled canvas at or above the graphic, or null.
  Canvas* canvas() const;

  // Whether the screen point lands on this graphic as the pointer sees it: an enabled raycast
  // target whose rectangle holds the point and whose canvas groups block raycasts.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  void SetVerticesDirty() { m_VerticesDirty = true; }
  void SetMaterialDirty() { m_MaterialDirty = true; }
  void SetAllDirty() {
    m_VerticesDirty = true;
    m_MaterialDirty = true;
  }
  bool isVerticesDirty() const { return m_VerticesDirty; }
  bool isMaterialDirty() const { return m_MaterialDirty; }
  // The front end calls this once it has rebuilt what was dirty.
  void ClearDirty() {
    m_VerticesDirty = false;
    m_MaterialDirty = false;
  }

 protected:
  Graphic() = default;

 private:
  Color m_Color = Color::white();
  bool m_RaycastTarget = true;
  bool m_VerticesDirty = true;  // nothing has been built yet
  bool m_MaterialDirty = true;
};

}  // namespace Engine
