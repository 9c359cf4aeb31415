// Named device resolutions for the editor tools (not read by the game itself).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZandrelSDKSlim {

struct ResolutionData {
  std::string Name;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t DPI = 0;

  template <class V>
  void Visit(V& v) {
    v("Name", Name);
    v("Width", Width);
    v("Height", Height);
    v("DPI", DPI);
  }
};

struct ResolutionsData {
  bool IsDebugEnabled = true;
  std::vector<ResolutionData> m_Resolutions;

  template <class V>
  void Visit(V& v) {
    v("IsDebugEnabled", IsDebugEnabled);
    v("m_Resolutions", m_Resolutions);
  }
};

}  // namespace ZandrelSDKSlim
