// The framework's open and close chain.
#include "game/ui/screens/MenuScreenBase.h"

#include "engine/core/GameObject.h"
#include "game/ui/screens/MenuManager.h"

namespace ZandrelSDKSlim {

// Opening and closing each run as a chain of virtual steps: the start step reports to the manager,
// the middle one switches the object, and the last reports the end. An override that replaces a
// step has to carry the chain on itself, or the manager's list of open screens goes stale.
void MenuScreenBase::Open() { OnScreenOpenStart(); }

void MenuScreenBase::OnScreenOpenStart() {
  MenuManager::Instance().OnMenu_ScreenOpenStart(*this);
  OpenAnim();
}

void MenuScreenBase::OpenAnim() {
  gameObject().SetActive(true);
  OnScreenOpenEnd();
}

void MenuScreenBase::OnScreenOpenEnd() { MenuManager::Instance().OnMenu_ScreenOpenEnd(*this); }

void MenuScreenBase::Close() { OnScreenCloseStart(); }

void MenuScreenBase::OnScreenCloseStart() {
  MenuManager::Instance().OnMenu_ScreenCloseStart(*this);
  CloseAnim();
}

void MenuScreenBase::CloseAnim() {
  gameObject().SetActive(false);
  OnScreenCloseEnd();
}

void MenuScreenBase::OnScreenCloseEnd() { MenuManager::Instance().OnMenu_ScreenCloseEnd(*this); }

// Debug controls only exist in a running game, so they always act.
void MenuScreenBase::OpenDebug() { Open(); }
void MenuScreenBase::CloseDebug() { Close(); }

// Bypasses the chain, so the manager hears nothing.
void MenuScreenBase::Reset() { gameObject().SetActive(!HideOnReset); }

}  // namespace ZandrelSDKSlim
