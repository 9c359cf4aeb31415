// Turns the game's textures (names with a size) into GL textures. Pixels come from images
// registered under the name (made in code) or from "<name>.png" in the texture folder; a name
// with neither is drawn plain white (so its tint shows) and reported once.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "frontend/RgbaImage.h"

namespace Engine {
struct Texture;
}

namespace Frontend {

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache() { Release(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Images registered before or after the GL context exists; a re-registered name is uploaded
  // again on its next use.
  void Register(const std::string& name, RgbaImage image);
  void SetSearchFolder(std::string folder) { m_Folder = std::move(folder); }

  // The GL texture for the game's texture (the white one for null). Needs a current context.
  uint32_t Get(const Engine::Texture* texture);
  uint32_t white();
  // Frees every GL texture (the context is about to go); images stay registered.
  void Release();

  static uint32_t Upload(const RgbaImage& image);

 private:
  std::unordered_map<std::string, RgbaImage> m_Images;
  std::unordered_map<std::string, uint32_t> m_Uploaded;
  std::unordered_set<std::string> m_Reported;
  std::string m_Folder;
  uint32_t m_White = 0;
};

}  // namespace Frontend
