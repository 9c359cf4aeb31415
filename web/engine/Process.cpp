// A page starts no programs: every spawn fails (the page opens addresses through the browser
// instead, see web/src/WebMain.cpp).
#include "engine/platform/Process.h"

namespace Engine {

int Process::Spawn(const std::string&, const std::vector<std::string>&) { return -1; }
int Process::Wait(int) { return -1; }
void Process::Detach(int) {}

}  // namespace Engine
