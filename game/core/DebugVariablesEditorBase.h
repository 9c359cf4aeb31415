// The framework's debug switches: god mode, the debug mode, the on-screen frame counter and the
// screen-notch overlay. The debug mode only holds in development builds.
#pragma once

#include <string>

#include "game/core/Application.h"

namespace ZandrelSDKSlim {

struct DebugVariablesEditorBase {
  bool GodMode = false;
  bool m_DebugMode = false;
  bool m_ShowFPSCounter = false;
  // Names of templates in the prefab library (empty: none).
  std::string FPSCounterPrefab;
  std::string IphoneXDiagram;

  bool DebugMode() const { return Application::isDevelopmentBuild() && m_DebugMode; }
  bool ShowFPSCounter() const { return DebugMode() && m_ShowFPSCounter; }

  template <class V>
  void VisitBase(V& v) {
    v("GodMode", GodMode);
    v("m_DebugMode", m_DebugMode);
    v("m_ShowFPSCounter", m_ShowFPSCounter);
    v("FPSCounterPrefab", FPSCounterPrefab);
    v("IphoneXDiagram", IphoneXDiagram);
  }
};

}  // namespace ZandrelSDKSlim
