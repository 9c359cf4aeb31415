// A sprite: an area of a texture in pixels with a pivot, and how many of its pixels make one
// world unit. Without a texture it is a named picture of the given pixel size.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect rect{};                // the sprite's area of the texture, in pixels
  Vector2 pivot{0.5f, 0.5f};  // a fraction of rect
  float pixelsPerUnit = 100.0f;

  Sprite() = default;
  Sprite(std::string name_, float width, float height)
      : name(std::move(name_)), rect(0.0f, 0.0f, width, height) {}
  // The whole texture as one sprite.
  explicit Sprite(std::shared_ptr<const Texture> texture_)
      : name(texture_ ? texture_->name : std::string()),
        texture(texture_),
        rect(0.0f, 0.0f, texture_ ? static_cast<float>(texture_->width) : 0.0f,
             texture_ ? static_cast<float>(texture_->height) : 0.0f) {}

  Vector2 size() const { return rect.size(); }
};

}  // namespace Engine
