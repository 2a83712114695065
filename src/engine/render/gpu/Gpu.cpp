/*
 * Creates an OpenGL ES 3 context where none is current, and wraps the global GL state that drawing
 * switches. The state setters do not ask for a context themselves, so `Require` has to have run
 * before them. They write straight to GL, and what they set stays until something changes it.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::Gpu {
namespace {

[[noreturn]] void FailWithoutContext() {
  throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

// The context and its hidden window last as long as the process.
void CreateWindowlessContext() {
  // A video driver that already runs is kept; the off-screen one is started only when there is
  // none.
  if (!SDL_GetCurrentVideoDriver() && SDL_VideoInit("offscreen") != 0) FailWithoutContext();
  // SDL applies these attributes when it creates the window and context, so they have to come
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window || !SDL_GL_CreateContext(window)) FailWithoutContext();
}

PixelRect QueryRect(GLenum name) {
  GLint area[4] = {};
  glGetIntegerv(name, area);
  return {area[0], area[1], area[2], area[3]};
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void Require() {
  if (!SDL_GL_GetCurrentContext()) CreateWindowlessContext();
}

bool IsSoftware() {
  static const bool isSoftware = [] {
    Require();
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
  }();
  return isSoftware;
}

bool CanReadSamples() {
  static const bool canRead = [] {
    Require();
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 1);
  }();
  return canRead;
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int bottom = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int top = std::min(y + height, other.y + other.height);
  // Rectangles that do not meet get a size of 0, not a negative one: spans 0 to 10 and 20 to 25
  // give left 20, right 10 and width 0.
  return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

PixelRect Viewport() { return QueryRect(GL_VIEWPORT); }

PixelRect Scissor() { return QueryRect(glIsEnabled(GL_SCISSOR_TEST) ? GL_SCISSOR_BOX : GL_VIEWPORT); }

TargetScope::TargetScope() { glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_); }

TargetScope::~TargetScope() {
  // Sets both the drawing and the reading side to the framebuffer that was bound for drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
}

void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Off);
  // The source is added whole because its colours already carry their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepth(Depth depth) {
  Switch(GL_DEPTH_TEST, depth != Depth::Off);
  // Equal depth passes, so a surface can be drawn again over itself.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::TestAndWrite);
}

void SetBackFaceCulling(bool cull) { Switch(GL_CULL_FACE, cull); }

void SetMirrored(bool mirrored) { glFrontFace(mirrored ? GL_CCW : GL_CW); }

void SetScissor(const PixelRect& rect) {
  glEnable(GL_SCISSOR_TEST);
  // GL rejects a negative size with an error and would keep the old rectangle.
  glScissor(rect.x, rect.y, std::max(0, rect.width), std::max(0, rect.height));
}

void ClearScissor() { glDisable(GL_SCISSOR_TEST); }

void ClearColor(float red, float green, float blue, float alpha) {
  glClearColor(red, green, blue, alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  // The depth mask governs clearing too, so it has to be on; it stays on until `SetDepth` changes
  // it.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Finish() { glFinish(); }

}  // namespace engine::Gpu
