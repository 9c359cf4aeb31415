// The page's session and frame.
#include "web/src/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

#include "app/EventsCommand.h"
#include "app/SessionWorld.h"
#include "app/StandInArt.h"
#include "engine/analytics/EventStore.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameConstants.h"
#include "game/core/StorageManagerBase.h"
#include "game/gestures/GestureTemplatesAsset.h"
#include "game/tournament/GameCycleManager.h"
#include "web/src/WebStorage.h"

namespace Web {

namespace {

using ZandrelSDKSlim::StorageManagerBase;
using ZR::Game::Data::GameConstants;

// clang-format off
EM_JS(void, gg_show_error, (const char* i_Message), {
  const text = UTF8ToString(i_Message);
  console.error("glyph-gauntlet: " + text);
  const box = document.getElementById("message");
  if (box) {
    // Setting textContent shows the message as plain characters, so angle brackets in an
    // exception's text appear as written. A page without this element still gets the console line.
    box.textContent = text;
    box.hidden = false;
  }
});
// clang-format on

// clang-format off
EM_JS(void, gg_open_url, (const char* i_Url),
      { window.open(UTF8ToString(i_Url), "_blank", "noopener"); });
// clang-format on

// A JSON string literal of `text` (quotes, backslashes and control characters escaped).
std::string Quoted(std::string_view i_Text) {
  // A quote or backslash gets a backslash in front, and a control character becomes one space, so
  // a message of two lines stays one valid literal.
  std::string out = "\"";
  for (const char c : i_Text) {
    // For example, a"b comes out as "a\"b" with its outer quotes.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // The cast to unsigned matters for UTF-8: where char is signed, bytes from 0x80 up would be
      // negative, count as below 0x20 and turn into spaces.
      out += ' ';
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

void ShowPageError(const std::string& i_Message) { gg_show_error(i_Message.c_str()); }

WebPage::WebPage(PageOptions i_Options) : m_Options(std::move(i_Options)) {}

WebPage::~WebPage() {
  // The audio plays from the session world's mixer, so it closes first. Left to member order,
  // m_Session would be destroyed before m_Audio.
  m_Audio.Close();
  m_Session.reset();
}

// True means only that loading has begun. Until StartSession has made m_Session, Frame returns at
// once and StateJson reports running as false.
bool WebPage::Start() {
  if (!m_Canvas.Open("#canvas", m_Options.FontFolder)) {
    m_Error = m_Canvas.lastError();
    ShowPageError(m_Error);
    return false;
  }
  Engine::Log::Info("front end: " + m_Canvas.description());
  // The page has no programs to start: addresses open in a new tab.
  Engine::Application::SetOpenURLHandler(
      [](const std::string& i_Url) { gg_open_url(i_Url.c_str()); });
  // The callback holds this, so the page must outlive the load. It can also run before Load
  // returns, when the browser refuses the storage straight away.
  WebStorage::Load(m_Options.DataFolder, [this](bool i_Persistent) { StartSession(i_Persistent); });
  return true;
}

void WebPage::StartSession(bool i_Persistent) {
  m_Persistent = i_Persistent;
  GlyphGauntlet::SessionOptions options;
  options.AssetsRoot = m_Options.AssetsFolder;
  // In memory or not, the folder is the page's; a refused browser copy only means it is lost on
  // reload.
  options.DataDir = m_Options.DataFolder;
  options.Seed = m_Options.Seed;
  options.Skill = m_Options.Skill;
  if (m_Options.Commentary) {
    options.Commentary = [](const std::string& i_Line) { Engine::Log::Info("| " + i_Line); };
  }
  GlyphGauntlet::SessionWorld::Play play;
  play.Demo = m_Options.Demo;
  play.IsReplayable = false;
  play.CountTournaments = false;
  try {
    m_Session = std::make_unique<GlyphGauntlet::SessionWorld>(options, play);
  } catch (const std::exception& e) {
    // A bad asset (or anything else the session could not start with) is said on the page,
    // never a blank canvas.
    m_Error = e.what();
    // m_Session is still null here, so Frame goes on doing nothing, while StateJson keeps
    // reporting this error.
    ShowPageError(m_Error);
    return;
  }
  Engine::World& world = m_Session->world();
  m_Canvas.Attach(world);
  GlyphGauntlet::StandInArt::RegisterAll(
      m_Canvas.textures(), ZR::Game::Data::GestureTemplatesAsset::Load(Engine::Assets::Main()));
  // The mixer belongs to the world, so the audio can open only once the session exists; the
  // destructor undoes the two in reverse.
  m_Audio.Open(Engine::AudioSystem::Of(world).sharedMixer());
  Engine::Log::Info("audio: " + m_Audio.description());
}

void WebPage::SetHidden(bool i_Hidden) {
  // A repeated report of the same state stops here, so pauseChanged is raised once per change.
  if (i_Hidden == m_Hidden) return;
  m_Hidden = i_Hidden;
  if (i_Hidden) {
    // Whatever is held now will be released where this page cannot hear it.
    m_Canvas.ReleasePointer();
    // Frame returns early while hidden and so never reaches SaveIfChanged; what is unsaved has to
    // go out now.
    WebStorage::Save();
  }
  // A negative value means there is no previous frame. After a minute away, the next step at a
  // target of 60 frames a second is 1/60 s, not 60 s.
  m_LastFrame = -1.0;
  Engine::Application::pauseChanged.Raise(i_Hidden);
}

void WebPage::Frame() {
  if (!m_Session || m_Hidden) return;
  Engine::World& world = m_Session->world();
  const double now = emscripten_get_now();
  const double budget = 1.0 / world.targetFrameRate();
  // The browser's clock counts milliseconds and the world steps in seconds: from 1000 to 1016
  // gives 0.016. With no previous frame, one frame of the target rate stands in.
  const double delta = m_LastFrame < 0.0 ? budget : (now - m_LastFrame) / 1000.0;
  m_LastFrame = now;
  world.Step(static_cast<float>(delta));
  // Taken before the sound and the drawing, so the measured cost is that of the world step alone.
  const double stepped = emscripten_get_now();
  const auto* cycle = world.FindObjectOfType<ZR::Game::Managers::GameCycleManager>();
  // The phase is read after the step: the step that enters MiniGame is counted, the one that
  // leaves it is not.
  if (cycle != nullptr && cycle->GameCycleType() == GameConstants::eGameCycleType::MiniGame) {
    m_StepMs += stepped - now;
    ++m_Steps;
  }
  m_Audio.Pump(delta);
  m_Canvas.Render(world);
  ++m_Frames;
  // Negative until the first frame is drawn, so this runs once.
  if (m_FirstFrameMs < 0.0) {
    // The page's clock starts when the browser began loading it.
    m_FirstFrameMs = emscripten_get_now();
    Engine::Log::Info("first frame " + std::to_string(static_cast<int>(m_FirstFrameMs)) +
                      " ms after the page began loading");
  }
  // Last in the frame, so files changed by this step are noticed in the same frame.
  WebStorage::SaveIfChanged();
}

std::string WebPage::StateJson() const {
  std::string phase;
  if (m_Session) {
    const auto* cycle = m_Session->world().FindObjectOfType<ZR::Game::Managers::GameCycleManager>();
    if (cycle != nullptr) phase = std::string(GameConstants::Name(cycle->GameCycleType()));
  }
  // std::to_string writes six decimals, so an unset time reads -1.000000.
  const auto number = [](double v) { return std::to_string(v); };
  std::string json = "{";
  json += "\"running\":" + std::string(m_Session ? "true" : "false");
  json += ",\"error\":" + Quoted(m_Error);
  json += ",\"persistent\":" + std::string(m_Persistent ? "true" : "false");
  json += ",\"frames\":" + std::to_string(m_Frames);
  json += ",\"firstFrameMs\":" + number(m_FirstFrameMs);
  json += ",\"phase\":" + Quoted(phase);
  // The mean in milliseconds: 30 ms over 20 steps gives 1.5. Before any counted step it is -1,
  // which also avoids dividing by zero.
  json += ",\"raceStepMs\":" + number(m_Steps > 0 ? m_StepMs / static_cast<double>(m_Steps) : -1.0);
  json += ",\"raceSteps\":" + std::to_string(m_Steps);
  // Without a session these keys are left out, so a reader must not expect them before the game
  // runs.
  if (m_Session) {
    json += ",\"coins\":" +
            std::to_string(Engine::PlayerPrefs::GetInt(StorageManagerBase::k_CoinCount));
    json += ",\"level\":" +
            std::to_string(Engine::PlayerPrefs::GetInt(StorageManagerBase::k_HighScoreLevel));
    json += ",\"launches\":" +
            std::to_string(Engine::PlayerPrefs::GetInt(StorageManagerBase::k_GameLaunchCount));
  }
  return json + "}";
}

int WebPage::StoredEventCount() const {
  if (!m_Session) return -1;
  // The store is read from its file, so events the sink still holds are flushed first.
  if (auto* sink = Engine::Analytics::IAnalyticsSink::Current().get()) sink->Flush();
  std::string error;
  const auto events = Engine::Analytics::EventStore::Read(
      std::filesystem::path(m_Options.DataFolder) / GlyphGauntlet::kEventsFileName, 0, error);
  // A readable store without events gives 0; -1 is kept for a failed read or no session.
  return events ? static_cast<int>(events->size()) : -1;
}

}  // namespace Web
