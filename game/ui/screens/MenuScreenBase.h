// The framework's base of every screen: a screen opens and closes itself through a fixed chain of
// overridable steps, telling the menu manager when an opening or closing starts and ends. The
// base simply shows or hides its own object; game screens animate their content instead.
#pragma once

#include "engine/core/Component.h"

namespace ZandrelSDKSlim {

class MenuScreenBase : public Engine::Component {
 public:
  // Editor-set: after a game reset the screen's object stays hidden.
  bool HideOnReset = false;

  // The name the register files the screen under: its class name ("ScreenTimer").
  virtual const char* ClassName() const = 0;

  // Overridable operations, in the framework's slot order.
  virtual void Open();
  virtual void OnScreenOpenStart();
  virtual void OpenAnim();
  virtual void OnScreenOpenEnd();
  virtual void Close();
  virtual void OnScreenCloseStart();
  virtual void CloseAnim();
  virtual void OnScreenCloseEnd();
  // Developer controls (the debug menu).
  virtual void OpenDebug();
  virtual void CloseDebug();

  // After a game reset: the screen's object is active exactly when HideOnReset is false.
  void Reset();

 protected:
  MenuScreenBase() = default;
};

}  // namespace ZandrelSDKSlim
