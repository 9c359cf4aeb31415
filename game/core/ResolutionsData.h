// Named device resolutions for the editor tools (not read by the game itself).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/RecordSchema.h"

namespace ZandrelSDKSlim {

struct ResolutionData {
  std::string Name;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t DPI = 0;

  friend void DescribeRecord(Engine::RecordSchema<ResolutionData>& r);
};

struct ResolutionsData {
  bool IsDebugEnabled = true;
  std::vector<ResolutionData> m_Resolutions;

  friend void DescribeRecord(Engine::RecordSchema<ResolutionsData>& r);
};

}  // namespace ZandrelSDKSlim
