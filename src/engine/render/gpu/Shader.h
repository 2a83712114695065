#pragma once

#include <glm/fwd.hpp>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A linked pair of GLSL ES shaders, of version 3.00 unless one is named ("310 es"). The version line and the default
// precision are put in front of the sources; vertex inputs state their `layout(location = N)`. Throws with the
// compiler's message when they do not compile.
class Shader {
 public:
  Shader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view version = "300 es");
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void Use() const;

  // Set a uniform of the shader in use. The name must be a string literal: its address finds the location again.
  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, const glm::vec2& value) const;
  void Set(const char* name, const glm::vec3& value) const;
  void Set(const char* name, const glm::vec4& value) const;
  void Set(const char* name, const glm::mat4& value) const;
  void Set(const char* name, std::span<const glm::mat4> values) const;

 private:
  int Location(const char* name) const;

  unsigned program_ = 0;
  mutable std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace engine
