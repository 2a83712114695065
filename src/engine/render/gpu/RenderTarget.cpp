/*
 * Builds framebuffers with the attachments that each kind needs, and copies them or reads them
 * back. A window target makes no GL objects and stands for framebuffer 0. Building an off-screen
 * target, binding, copying and reading all change framebuffer bindings, so a caller that still
 * needs the earlier target has to restore it.
 */
#include "engine/render/gpu/RenderTarget.h"

#include <GLES3/gl31.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kSamples = 4;

// Attaches to whatever framebuffer is bound, so the new one has to be bound first. The caller must
// delete the returned name; 0 samples means ordinary storage.
GLuint AttachStorage(GLenum attachment, GLenum format, int samples, int width, int height) {
  GLuint storage = 0;
  glGenRenderbuffers(1, &storage);
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  return storage;
}

void FlipRows(Bitmap& picture) {
  const int rowBytes = picture.width * Bitmap::kChannels;
  // Swaps from both ends towards the middle: of five rows, 0 and 4, then 1 and 3 change places,
  // and row 2 stays.
  for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(picture.At(0, top), picture.At(0, top) + rowBytes, picture.At(0, bottom));
  }
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, Kind kind) : width_(width), height_(height) {
  Gpu::Require();
  if (kind == Kind::Window) return;
  const int samples = kind == Kind::Multisampled ? kSamples : 0;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (kind != Kind::Resolved) depth_ = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
  if (kind == Kind::Multisampled && Gpu::CanReadSamples()) {
    // As for an upload, a unit that no shader samples.
    glGenTextures(1, &readableSamples_);
    glActiveTexture(GL_TEXTURE15);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, readableSamples_);
    // Fixed sample positions are required where a framebuffer mixes a multisampled texture with a
    // renderbuffer, as here with the depth.
    glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, readableSamples_, 0);
  } else if (kind == Kind::Multisampled) {
    samples_ = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
  } else {
    // Every user clears or copies into what it reads.
    colors_ = std::make_unique<Texture>(width, height, Texture::Unwritten{});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_->Id(), 0);
  }
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &samples_);
  if (readableSamples_) glDeleteTextures(1, &readableSamples_);
  glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::CopyTo(const RenderTarget& destination, const Gpu::PixelRect& area) const {
  const int right = area.x + area.width;
  const int top = area.y + area.height;
  destination.Bind();
  // Binding the destination sets the reading side as well, so the source has to come second.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindSamples(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, readableSamples_);
}

Bitmap RenderTarget::Read() const {
  Bitmap picture(width_, height_);
  // GL does not read pixels from a multisampled framebuffer; such a target has to be copied to a
  // plain one first.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL delivers the bottom row first, while a bitmap starts with the top one.
  FlipRows(picture);
  return picture;
}

}  // namespace engine
