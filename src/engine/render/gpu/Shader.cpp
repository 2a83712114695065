/*
 * Compiles and links a pair of shaders once, then sets uniforms by name through a small cache of
 * locations. Values go to the program in use, so `Use` has to come before `Set`; looking up a
 * location does not depend on that.
 */
#include "engine/render/gpu/Shader.h"

#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <stdexcept>
#include <string>

#include "engine/render/gpu/Gpu.h"

namespace engine {
namespace {

constexpr int kLongestLog = 2048;

void Attach(GLuint program, GLenum stage, std::string_view version, std::string_view body) {
  // GLSL wants the version ahead of all other code, so the precision comes second and the body
  // last.
  const std::string source = "#version " + std::string(version) + "\nprecision highp float;\n" + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char log[kLongestLog] = {};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader, which lives on while it is attached to the program, so linking still
  // works.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = 0;
  char log[kLongestLog] = {};
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(program, kLongestLog, nullptr, log);
  if (!linked) throw std::runtime_error(std::string("A shader does not link: ") + log);
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view version) {
  Gpu::Require();
  program_ = glCreateProgram();
  Attach(program_, GL_VERTEX_SHADER, version, vertexSource);
  Attach(program_, GL_FRAGMENT_SHADER, version, fragmentSource);
  Link(program_);
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::Use() const { glUseProgram(program_); }

void Shader::Set(const char* name, int value) const { glUniform1i(Location(name), value); }
void Shader::Set(const char* name, float value) const { glUniform1f(Location(name), value); }
void Shader::Set(const char* name, const glm::vec2& value) const { glUniform2fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, const glm::vec3& value) const { glUniform3fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, const glm::vec4& value) const { glUniform4fv(Location(name), 1, &value.x); }

void Shader::Set(const char* name, const glm::mat4& value) const { Set(name, std::span(&value, 1)); }

void Shader::Set(const char* name, std::span<const glm::mat4> values) const {
  // Hands over all matrices as one run of floats, column by column as GLM stores them. `values`
  // must not be empty, since its first element is accessed.
  glUniformMatrix4fv(Location(name), values.size(), GL_FALSE, &values[0][0].x);
}

int Shader::Location(const char* name) const {
  for (const auto& [known, location] : locations_) {
    // Compares addresses, not text; the same name at a second address just gets an entry of its
    // own.
    if (known == name) return location;
  }
  // A name that the program does not use gives -1, which is kept as well, and GL ignores values
  // set there.
  return locations_.emplace_back(name, glGetUniformLocation(program_, name)).second;
}

}  // namespace engine
