// Texture uploads: linear filtering with mipmaps for the art, repeat wrapping so a material's
// texture scale tiles it.
#include "frontend/TextureCache.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "frontend/GlHeaders.h"
#include "frontend/Png.h"

namespace Frontend {

namespace {
// Keeps one GL texture per texture name, made on first use and looked up by name from then on. Get
// tries the uploaded textures, then the registered images, then a PNG in the folder, and falls
// back to a shared white texel, whose id is stored under the missing name too. Upload and Get need
// a current GL context, and Release empties the table so that later calls upload again.
bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
}  // namespace

void TextureCache::Register(const std::string& name, RgbaImage image) {
  m_Images[name] = std::move(image);
  if (auto it = m_Uploaded.find(name); it != m_Uploaded.end()) {
    glDeleteTextures(1, &it->second);
    m_Uploaded.erase(it);
  }
}

// The caller owns the returned id. The new texture stays bound to the active unit, so code that
// draws afterwards must bind its own.
uint32_t TextureCache::Upload(const RgbaImage& image) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL's rows run from the bottom: uploading top-first rows puts v = 1 at the picture's top
  // only if flipped, so the rows go in reversed.
  std::vector<uint8_t> flipped(image.pixels.size());
  // Four bytes per pixel. In a picture three rows high, row 0 is copied to row 2 and row 1 stays
  // in place.
  const size_t stride = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&image.pixels[static_cast<size_t>(y) * stride], stride,
                &flipped[static_cast<size_t>(image.height - 1 - y) * stride]);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               flipped.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // Both sides must be powers of two for either axis to repeat: 256 x 128 tiles, while 96 x 128
  // clamps, because 96 & 95 is 64 and not 0.
  const bool tile = IsPowerOfTwo(image.width) && IsPowerOfTwo(image.height);
  // This filter reads the mipmaps generated above; without a full set the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tile ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tile ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return id;
}

// Made on demand, so the cache can be built before a context exists. White leaves a vertex colour
// unchanged when the two are multiplied.
uint32_t TextureCache::white() {
  if (m_White == 0) {
    RgbaImage one(1, 1);
    one.Set(0, 0, Engine::Color::white());
    m_White = Upload(one);
  }
  return m_White;
}

uint32_t TextureCache::Get(const Engine::Texture* texture) {
  if (texture == nullptr || texture->name.empty()) return white();
  if (auto it = m_Uploaded.find(texture->name); it != m_Uploaded.end()) return it->second;
  const RgbaImage* source = nullptr;
  // Declared out here because source may point into it until the upload is done.
  std::optional<RgbaImage> loaded;
  if (auto it = m_Images.find(texture->name); it != m_Images.end()) {
    source = &it->second;
  } else if (!m_Folder.empty()) {
    const std::filesystem::path file = std::filesystem::path(m_Folder) / (texture->name + ".png");
    // With an error code, a path that cannot be queried counts as no file instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      loaded = LoadPng(file.string());
      if (loaded) source = &*loaded;
    }
  }
  if (source == nullptr || source->empty()) {
    if (m_Reported.insert(texture->name).second) {
      Engine::Log::Warning("texture \"" + texture->name +
                           "\" has no pixels (register an image or add " + texture->name +
                           ".png to the texture folder); drawn white");
    }
    // Remembering the miss saves looking on disk again every frame.
    m_Uploaded[texture->name] = white();
    return white();
  }
  const uint32_t id = Upload(*source);
  m_Uploaded[texture->name] = id;
  return id;
}

void TextureCache::Release() {
  // Several names may share the white id, so it is passed over here and deleted once below.
  for (auto& [name, id] : m_Uploaded) {
    if (id != m_White) glDeleteTextures(1, &id);
  }
  m_Uploaded.clear();
  if (m_White != 0) glDeleteTextures(1, &m_White);
  m_White = 0;
}

}  // namespace Frontend
