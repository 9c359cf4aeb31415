// Reading and writing PNG files: screenshots out, textures of the art in.
#pragma once

#include <optional>
#include <string>

#include "frontend/RgbaImage.h"

namespace Frontend {

// False when the file cannot be written (the reason is logged).
bool WritePng(const std::string& path, const RgbaImage& image);
// Nothing when the file is missing or not a PNG (the reason is logged).
std::optional<RgbaImage> LoadPng(const std::string& path);

}  // namespace Frontend
