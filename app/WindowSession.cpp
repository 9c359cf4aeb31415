// The windowed game session.
#include "app/WindowSession.h"

#include "app/StandInArt.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace GlyphGauntlet {

WindowSession::WindowSession(const WindowSessionOptions& i_Options) {
  if (!m_FrontEnd.Open(i_Options.Window)) {
    m_OpenError = m_FrontEnd.lastError();
    return;
  }
  SessionWorld::Play play;
  play.Demo = i_Options.Demo;
  // A person's strokes are judged as soon as the recognizer answers.
  play.IsReplayable = false;
  play.CountTournaments = false;
  // After the window, so the canvas is laid out for its real size from the first frame.
  m_Session = std::make_unique<SessionWorld>(i_Options.Session, play);
  m_Audio.Open(Engine::AudioSystem::Of(world()).sharedMixer());
  m_Haptics.Open();
  StandInArt::RegisterAll(m_FrontEnd.textures(),
                          ZR::Game::Data::GestureTemplatesAsset::Load(Engine::Assets::Main()));
}

WindowSession::~WindowSession() {
  m_Audio.Close();
  m_Session.reset();
  m_FrontEnd.Close();
}

void WindowSession::Run() {
  if (isOpen()) m_FrontEnd.Run(world());
}

int RunWindow(const WindowSessionOptions& i_Options, std::ostream& out, std::ostream& err) {
  try {
    WindowSession session(i_Options);
    if (!session.isOpen()) {
      err << "glyph-gauntlet: no window: " << session.openError()
          << " (--headless plays without one)\n";
      return 1;
    }
    out << "Glyph Gauntlet -- " << session.frontEnd().description() << "\n";
    session.Run();
    return 0;
  } catch (const Engine::AssetError& e) {
    err << "glyph-gauntlet: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace GlyphGauntlet
