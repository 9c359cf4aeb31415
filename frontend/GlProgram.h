// A linked GL shader program from "#version 300 es" sources, with its uniform locations looked up
// once by name.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Frontend {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram() { Release(); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure returns false with the driver's log in `error`. Attribute
  // locations are fixed by the sources' layout qualifiers.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Release();

  uint32_t id() const { return m_Id; }
  void Use() const;
  // -1 for a uniform the program does not have (setting it is then a no-op in GL).
  int Uniform(const char* name);

 private:
  uint32_t m_Id = 0;
  std::unordered_map<std::string, int> m_Uniforms;
};

}  // namespace Frontend
