// A texture as the game's data knows it: a name the front end resolves to pixels, and a size.
#pragma once

#include <string>
#include <utility>

namespace Engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;

  Texture() = default;
  Texture(std::string name_, int width_, int height_)
      : name(std::move(name_)), width(width_), height(height_) {}
};

}  // namespace Engine
