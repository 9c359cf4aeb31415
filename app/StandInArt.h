// Pictures for the textures the game names but ships no image for, made in code so a window
// shows something readable: the colour schemes' skies as vertical gradients, and each gesture's
// glyph (the stone's sign of what to draw) as its first template's lines, dark on white, with a
// dot where the stroke begins, and the coin (a minted disc) with its soft glow. The material's or
// the image's tint still colours them, as it would real art.
#pragma once

#include <string>

#include "frontend/RgbaImage.h"
#include "game/gestures/GestureTemplatesAsset.h"

namespace Frontend {
class TextureCache;
}

namespace GlyphGauntlet {

class StandInArt final {
 public:
  static constexpr int kGlyphSize = 128;
  static constexpr int kCoinSize = 128;

  // Registers every stand-in under the texture name the game uses.
  static void RegisterAll(Frontend::TextureCache& io_Cache,
                          const ZR::Game::Data::GestureTemplatesAsset& i_Gestures);

  // The sky of a background name ("bg_sky", "bg_sunset", "bg_night"); empty for another name.
  static Frontend::RgbaImage Sky(const std::string& i_Name);
  // The gesture's glyph: its first template's lines in the unit square (y up), drawn into a
  // square picture (rows from the top) with a margin.
  static Frontend::RgbaImage Glyph(const ZR::Game::Data::GestureTemplatesAsset::Template& i_Shape,
                                   int i_Size = kGlyphSize);
  // A coin seen face on, in light greys for the tint to colour: a bright face with a darker rim
  // and an inner ring, a highlight towards the top left, clear outside the disc.
  static Frontend::RgbaImage Coin(int i_Size = kCoinSize);
  // A round glow: white, fading from opaque in the middle to clear at the edge.
  static Frontend::RgbaImage Glow(int i_Size = kCoinSize);
};

}  // namespace GlyphGauntlet
