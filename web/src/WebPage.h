// The game in the page: the canvas opened first, the saved folder loaded, then the session's
// scene built in it and driven by the browser's animation frames (one world step with the real
// time since the last frame, the sound topped up, the frame drawn). A hidden page stands still
// and lets go of its pointer; the time away is not played as one frame. Who plays comes from the
// address: "?demo" lets the demo player play, "&seed=N" and "&skill=S" as on the command line,
// "&commentary" tells the tournament on the console.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "web/src/WebAudioOutput.h"
#include "web/src/WebCanvas.h"

namespace GlyphGauntlet {
class SessionWorld;
}

namespace Web {

struct PageOptions {
  bool Demo = false;
  // The tournament told on the console, line by line, as the window's --commentary does.
  bool Commentary = false;
  uint64_t Seed = 1;
  float Skill = 0.75f;
  // Where the saved folder lives in the page's file system.
  std::string DataFolder = "/data";
  std::string AssetsFolder = "/assets";
  std::string FontFolder = "/fonts";
};

class WebPage final {
 public:
  explicit WebPage(PageOptions i_Options);
  ~WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  // Opens the canvas and starts loading; the session starts once the folder is loaded. False
  // (with the reason shown on the page) when the canvas cannot draw.
  bool Start();
  // One animation frame.
  void Frame();
  void SetHidden(bool i_Hidden);

  // What a test or a curious player may ask of the page, as JSON: whether the game runs, frames
  // drawn, the first frame's time after load, the tournament's phase, the saved coins and
  // progress, the mean cost of a world step in the page.
  std::string StateJson() const;
  // Events kept in the saved folder's events store, -1 when it cannot be read.
  int StoredEventCount() const;

 private:
  void StartSession(bool i_Persistent);

  PageOptions m_Options;
  WebCanvas m_Canvas;
  WebAudioOutput m_Audio;
  std::unique_ptr<GlyphGauntlet::SessionWorld> m_Session;
  std::string m_Error;
  bool m_Persistent = false;
  bool m_Hidden = false;
  double m_LastFrame = -1.0;
  double m_FirstFrameMs = -1.0;
  uint64_t m_Frames = 0;
  double m_StepMs = 0.0;
  uint64_t m_Steps = 0;
};

// Shows a message over the page (a start that failed) and on the console as an error.
void ShowPageError(const std::string& i_Message);

}  // namespace Web
