// The framework's debug switches: god mode, the debug mode, the on-screen frame counter and the
// screen-notch overlay. The debug mode only holds in development builds.
#pragma once

#include <string>

#include "engine/assets/RecordSchema.h"

namespace ZandrelSDKSlim {

struct DebugVariablesEditorBase {
  bool GodMode = false;
  bool m_DebugMode = false;
  bool m_ShowFPSCounter = false;
  // Names of templates in the prefab library (empty: none).
  std::string FPSCounterPrefab;
  std::string IphoneXDiagram;

  // Development builds (those built without NDEBUG) may show the debug aids; tests may switch it.
#ifdef NDEBUG
  static inline bool s_IsDevelopmentBuild = false;
#else
  static inline bool s_IsDevelopmentBuild = true;
#endif

  bool DebugMode() const { return s_IsDevelopmentBuild && m_DebugMode; }
  bool ShowFPSCounter() const { return DebugMode() && m_ShowFPSCounter; }

  // Declared for the records that derive from this one (RecordSchema::Include).
  friend void DescribeRecord(Engine::RecordSchema<DebugVariablesEditorBase>& r);
};

}  // namespace ZandrelSDKSlim
