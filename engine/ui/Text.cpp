// Text settings; a change of what is shown marks the graphic dirty.
#include "engine/ui/Text.h"

#include <utility>

namespace Engine {

void Text::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  SetVerticesDirty();
}

void Text::SetFontSize(int size) {
  // Negative sizes become 0 before the comparison, so -5 on a label already at size 0 changes
  // nothing and marks nothing dirty.
  size = size < 0 ? 0 : size;
  if (size == m_FontSize) return;
  m_FontSize = size;
  SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment == m_Alignment) return;
  m_Alignment = alignment;
  SetVerticesDirty();
}

void Text::SetFontStyle(FontStyle style) {
  if (style == m_FontStyle) return;
  m_FontStyle = style;
  SetVerticesDirty();
}

void Text::SetFont(std::string font) {
  if (font == m_Font) return;
  m_Font = std::move(font);
  // The other setters mark only the vertices dirty; a new font marks everything.
  SetAllDirty();
}

}  // namespace Engine
