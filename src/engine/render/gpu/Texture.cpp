/*
 * Makes a GL texture lazily: the constructors record a size, a format and perhaps pixels, and the
 * first call to Id, whether direct or through Bind, Write or CopyTo, runs Upload. From then on a
 * nonzero id_ marks the texture as made, and the pixels held in memory are let go. Upload, Write
 * and CopyTo need a current context; construction does not.
 */
#include "engine/render/gpu/Texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/gpu/Gpu.h"

namespace engine {
namespace {

GLenum Layout(Texture::Format format) { return format == Texture::Format::Rgba ? GL_RGBA : GL_RED; }

}  // namespace

Texture::Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {}

Texture::Texture(int width, int height, Unwritten) : Texture(width, height) { zeroed_ = false; }

Texture::Texture(Bitmap picture) : Texture(picture.width, picture.height) { pending_ = std::move(picture.pixels); }

Texture::~Texture() {
  if (id_) glDeleteTextures(1, &id_);
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* pixels) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, Layout(format_), GL_UNSIGNED_BYTE, pixels);
}

void Texture::CopyTo(const Texture& larger) const {
  const Gpu::TargetScope scope;
  GLuint framebuffers[2] = {};
  glGenFramebuffers(2, framebuffers);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, larger.Id(), 0);
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  // A blit obeys the scissor box, which could cut the copy short.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  if (scissored) glEnable(GL_SCISSOR_TEST);
  glDeleteFramebuffers(2, framebuffers);
}

void Texture::Bind(int unit) const {
  // Fetched before the unit is chosen, because a first Upload switches the active unit to its own
  // and the bind below would land there.
  const GLuint id = Id();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id);
}

unsigned Texture::Id() const {
  if (!id_) Upload();
  return id_;
}

void Texture::Upload() const {
  // A unit that no shader samples, so that an upload never disturbs what is bound.
  constexpr GLenum kUploadUnit = GL_TEXTURE15;
  const bool isRgba = format_ == Format::Rgba;
  Gpu::Require();
  // Fills an empty texture with zeros and keeps the pixels of a picture. An unwritten one stays
  // empty and passes null below, which reserves storage with undefined contents.
  if (zeroed_) pending_.resize(static_cast<size_t>(width_) * height_ * (isRgba ? Bitmap::kChannels : 1));
  glGenTextures(1, &id_);
  glActiveTexture(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows have no padding. At GL's default of 4, a coverage row 3 wide would be read as 4 bytes.
  // The setting stays in place for Write.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, isRgba ? GL_RGBA8 : GL_R8, width_, height_, 0, Layout(format_), GL_UNSIGNED_BYTE,
               pending_.empty() ? nullptr : pending_.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  pending_ = std::vector<uint8_t>();
}

}  // namespace engine
