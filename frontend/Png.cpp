// PNG files through the single-header image libraries.
#include "frontend/Png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/core/Log.h"

namespace Frontend {

// Moves RgbaImage pixels to and from PNG files, logging the path with each failure; both
// directions use four tightly packed bytes per pixel.
bool WritePng(const std::string& path, const RgbaImage& image) {
  if (image.empty()) {
    Engine::Log::Error("PNG " + path + ": nothing to write (empty image)");
    return false;
  }
  // The last argument is the length of a row in bytes: a 720 pixel wide image has rows of 2880.
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                     image.width * 4) == 0) {
    Engine::Log::Error("PNG " + path + ": could not be written (is the folder there?)");
    return false;
  }
  return true;
}

std::optional<RgbaImage> LoadPng(const std::string& path) {
  int w = 0;
  int h = 0;
  int channels = 0;
  // Asking for 4 channels makes stb expand grey or RGB files to RGBA with full alpha, so the
  // buffer is w * h * 4 bytes and fits the copy below; `channels` still receives the file's own
  // count.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) {
    Engine::Log::Error("PNG " + path + ": " + stbi_failure_reason());
    return std::nullopt;
  }
  RgbaImage image(w, h);
  std::memcpy(image.pixels.data(), data, image.pixels.size());
  // The pixels were copied into the image, so stb's buffer is freed here and the caller owns only
  // the image.
  stbi_image_free(data);
  return image;
}

}  // namespace Frontend
