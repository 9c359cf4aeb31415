// A text label on a canvas: a string in a font size and alignment, tinted by the graphic's colour.
// Captions that carry a format ("Level {0}") keep it as their text until the game fills it in.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

// Grouped by kind, several to a line.
// clang-format off
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};
// clang-format on

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text final : public Graphic {
 public:
  const std::string& text() const { return m_Text; }
  void SetText(std::string text);
  int fontSize() const { return m_FontSize; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return m_Alignment; }
  void SetAlignment(TextAnchor alignment);
  FontStyle fontStyle() const { return m_FontStyle; }
  void SetFontStyle(FontStyle style);
  // The font the front end draws with, by name.
  const std::string& font() const { return m_Font; }
  void SetFont(std::string font);

 private:
  std::string m_Text;
  int m_FontSize = 14;
  TextAnchor m_Alignment = TextAnchor::UpperLeft;
  FontStyle m_FontStyle = FontStyle::Normal;
  std::string m_Font = "Default";
};

}  // namespace Engine
