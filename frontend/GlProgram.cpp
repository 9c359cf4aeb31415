// Shader compilation with the driver's messages kept for the error report.
#include "frontend/GlProgram.h"

#include <vector>

#include "frontend/GlHeaders.h"

namespace Frontend {

namespace {
// Returns a shader the caller must delete, or 0 with `error` set; a shader that fails is deleted
// here.
GLuint Compile(GLenum type, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so a driver reporting length 0 still leaves a terminated, empty
  // string to append.
  std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
          " shader does not compile: " + log.data();
  glDeleteShader(shader);
  return 0;
}
}  // namespace

// The old program goes first, so after a failed build the id is 0, not the previous program.
bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
  Release();
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (vs == 0) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fs == 0) {
    glDeleteShader(vs);
    return false;
  }
  m_Id = glCreateProgram();
  glAttachShader(m_Id, vs);
  glAttachShader(m_Id, fs);
  glLinkProgram(m_Id);
  // GL only marks an attached shader for deletion; both live on until Release deletes the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(m_Id, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(m_Id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(m_Id, length, nullptr, log.data());
    // The log has to be read before Release, which deletes the program holding it.
    error = std::string("shader program does not link: ") + log.data();
    Release();
    return false;
  }
  return true;
}

// Needs the owning context current while a program exists. Locations belong to one linked program,
// so they are dropped with it.
void GlProgram::Release() {
  if (m_Id != 0) glDeleteProgram(m_Id);
  m_Id = 0;
  m_Uniforms.clear();
}

void GlProgram::Use() const { glUseProgram(m_Id); }

// A missing uniform's -1 is cached too, so each name costs one driver query per build.
int GlProgram::Uniform(const char* name) {
  const auto it = m_Uniforms.find(name);
  if (it != m_Uniforms.end()) return it->second;
  const int location = glGetUniformLocation(m_Id, name);
  m_Uniforms.emplace(name, location);
  return location;
}

}  // namespace Frontend
