// The page's entry: the options from the address, the log on the browser's console, the page
// started and its frame handed to the browser's animation frames. main returns at once; the
// runtime lives on while the page does.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "web/src/WebPage.h"

namespace {

std::unique_ptr<Web::WebPage> s_Page;

// The value of `name` in the address's query ("" when it stands there without a value);
// o_Present says whether it is there at all.
std::string QueryValue(const std::string& i_Query, const std::string& i_Name, bool& o_Present) {
  o_Present = false;
  size_t at = 0;
  while (at < i_Query.size()) {
    if (i_Query[at] == '?' || i_Query[at] == '&') ++at;
    const size_t end = std::min(i_Query.find('&', at), i_Query.size());
    const std::string pair = i_Query.substr(at, end - at);
    const size_t equals = pair.find('=');
    if (pair.substr(0, equals) == i_Name) {
      o_Present = true;
      return equals == std::string::npos ? std::string() : pair.substr(equals + 1);
    }
    at = end;
  }
  return {};
}

Web::PageOptions OptionsFromAddress() {
  const char* raw = emscripten_run_script_string("window.location.search || ''");
  const std::string query = raw ? raw : "";
  Web::PageOptions options;
  bool present = false;
  const std::string demo = QueryValue(query, "demo", present);
  options.Demo = present && demo != "0";
  const std::string commentary = QueryValue(query, "commentary", present);
  options.Commentary = present && commentary != "0";
  const std::string seed = QueryValue(query, "seed", present);
  if (present) {
    options.Seed = std::strtoull(seed.c_str(), nullptr, 10);
  } else {
    // A player gets a new tournament every visit; a test asks for its seed.
    options.Seed = static_cast<uint64_t>(emscripten_get_now() * 1000.0) ^
                   static_cast<uint64_t>(emscripten_random() * 4294967296.0);
  }
  const std::string skill = QueryValue(query, "skill", present);
  if (present) {
    const float value = std::strtof(skill.c_str(), nullptr);
    // Out of range or not a number: the default, as the command line refuses such a skill.
    if (value >= 0.0f && value <= 1.0f) options.Skill = value;
  }
  return options;
}

void LogToConsole(Engine::LogLevel i_Level, std::string_view i_Message) {
  const std::string line(i_Message);
  switch (i_Level) {
    case Engine::LogLevel::Error:
      emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "%s", line.c_str());
      break;
    case Engine::LogLevel::Warning:
      emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "%s", line.c_str());
      break;
    default:
      emscripten_log(EM_LOG_CONSOLE, "%s", line.c_str());
      break;
  }
}

void Frame(void*) { s_Page->Frame(); }

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* i_Event, void*) {
  s_Page->SetHidden(i_Event->hidden != 0);
  return EM_FALSE;
}

}  // namespace

// The page's state for tests and the console: see Web::WebPage::StateJson.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gg_state() {
  static std::string state;
  state = s_Page ? s_Page->StateJson() : "{}";
  return state.c_str();
}

// Events kept in the page's store: see Web::WebPage::StoredEventCount.
extern "C" EMSCRIPTEN_KEEPALIVE int gg_stored_events() {
  return s_Page ? s_Page->StoredEventCount() : -1;
}

int main() {
  Engine::Log::SetSink(&LogToConsole);
  s_Page = std::make_unique<Web::WebPage>(OptionsFromAddress());
  if (!s_Page->Start()) return 0;
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &VisibilityChanged);
  // 0: the browser's own frame rate (requestAnimationFrame); main returns without unwinding.
  emscripten_set_main_loop_arg(&Frame, nullptr, 0, EM_FALSE);
  return 0;
}
