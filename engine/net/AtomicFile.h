// Writing a downloaded file so that readers see either the old file or the whole new one: the
// bytes go to a temporary file beside it, which is flushed and then renamed over it. A failure
// leaves the old file as it was and removes the temporary one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Empty on success, else why it failed.
std::string WriteFileAtomically(const std::filesystem::path& i_Path, std::string_view i_Bytes);

}  // namespace Engine
