#pragma once

// The OpenGL ES 3 context and the few pieces of drawing state that the engine switches.
namespace engine::Gpu {

// Makes sure that a context is current: the window's when there is one, else a windowless one made on first need.
// Every wrapper in this folder calls it, so code that never draws never pays for a context. Throws when the
// machine has no OpenGL ES.
void Require();

// True when the processor does the drawing, so that every pixel counts.
bool IsSoftware();
// True when shaders can read the samples of a multisampled picture (OpenGL ES 3.1 and later).
bool CanReadSamples();

// A rectangle of a render target in pixels, from its bottom left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PixelRect Intersection(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// The area that is being drawn into.
PixelRect Viewport();
// The scissor rectangle; the viewport while there is none.
PixelRect Scissor();

// Whatever target is bound while it lives, the one from before is bound again afterwards.
class TargetScope {
 public:
  TargetScope();
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  PixelRect viewport_ = Viewport();
  int framebuffer_ = 0;
};

enum class Blend { Off, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };

void SetBlend(Blend blend);
void SetDepth(Depth depth);
void SetBackFaceCulling(bool cull);
// The world is left-handed, so the front of a triangle runs clockwise on the screen, unless it is mirrored.
void SetMirrored(bool mirrored);
void SetScissor(const PixelRect& rect);
void ClearScissor();

// Both clear the bound target inside the scissor rectangle. The colour is premultiplied.
void ClearColor(float red, float green, float blue, float alpha);
void ClearDepth();

// Returns when everything asked for so far has been drawn; for measuring.
void Finish();

}  // namespace engine::Gpu
