/*
 * Draws cameras, canvas meshes and icons into render targets. DrawFrame, CaptureFrame and
 * DrawCamera all reach DrawOver, which draws one camera's world and then the overlay on top. The
 * world and canvas paths share DrawPasses: renderers are sorted by distance, drawn into a
 * SmoothLayer, and the layer is then put onto the target. The registered overlay takes part twice,
 * since `owns` removes renderers from the cameras' pictures and `draw` runs after each camera.
 */
#include "engine/render/Drawing.h"

#include <algorithm>
#include <ctime>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Fault.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshBuffer.h"
#include "engine/render/passes/Shading.h"
#include "engine/render/passes/SmoothLayer.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

OverlayPass overlay;
double pictureSeconds = 0;

// Processor time of the calling thread, so time spent waiting does not count.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Keeps the bounds with the renderer, so that sorting and the area in DrawInCanvas use one
// calculation.
struct Sighted {
  Renderer* renderer;
  Bounds bounds;
  float distance;
};

// Nearest first, so that the solid pass colours few pixels twice.
std::vector<Sighted> SortByDistance(const View& view, std::span<Renderer* const> renderers) {
  std::vector<Sighted> sighted;
  for (Renderer* renderer : renderers) {
    const Bounds bounds = renderer->DrawnBounds();
    // Depth along the view direction, not straight-line distance: a centre 4 ahead and 3 to the
    // side counts as 4, not 5.
    sighted.push_back({renderer, bounds, glm::dot(bounds.Center() - view.position, view.Forward())});
  }
  std::ranges::stable_sort(sighted, {}, &Sighted::distance);
  return sighted;
}

std::vector<Renderer*> VisibleRenderers(const View& view) {
  std::vector<Renderer*> visible;
  for (Renderer* renderer : Roster<Renderer>::Members()) {
    if (!view.camera->cullingMask.Contains(renderer->GetNode()->Layer()) || !renderer->IsInSight(view)) continue;
    if (!overlay.owns || !overlay.owns(*renderer)) visible.push_back(renderer);
  }
  return visible;
}

void BeginSolidPass() {
  Gpu::SetBlend(Gpu::Blend::Off);
  Gpu::SetDepth(Gpu::Depth::TestAndWrite);
}

// Testing without writing lets a see-through surface be hidden by solid ones but not hide what is
// blended after it.
void BeginBlendedPass() {
  Gpu::SetBlend(Gpu::Blend::Premultiplied);
  Gpu::SetDepth(Gpu::Depth::Test);
}

// The sky has to be in place before anything is blended, because shadows and see-through surfaces
// mix with what lies behind them.
void DrawPasses(const View& view, const std::vector<Sighted>& sighted, const Material* sky) {
  BeginSolidPass();
  for (const Sighted& each : sighted) each.renderer->DrawSolid(view);
  if (sky) Shading::DrawSky(view, *sky);
  BeginBlendedPass();
  for (const Sighted& each : sighted) each.renderer->DrawShadow(view);
  // The list runs from near to far, so walking it backwards paints the farthest first.
  for (auto each = sighted.rbegin(); each != sighted.rend(); ++each) {
    // Flat things that draw through the painter leave its state behind.
    BeginBlendedPass();
    each->renderer->Draw(view);
  }
}

void Clear(const RenderTarget& target, const Color& color) {
  target.Bind();
  // A scissor left by earlier drawing would confine the clear to its rectangle.
  Gpu::ClearScissor();
  // The target holds premultiplied colours: white with alpha 0.5 is stored as 0.5 in all four
  // channels.
  Gpu::ClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

void DrawWorld(const View& view) {
  const Camera& camera = *view.camera;
  const std::vector<Renderer*> visible = VisibleRenderers(view);
  // Without a backdrop the earlier picture has to show through, so the meshes are blended over it
  // instead of replacing it.
  if (!camera.HasBackdrop()) return DrawInCanvas(view, visible, view.Area());
  const Color background = camera.background.value_or(Color::Black());
  // With nothing to draw, a plain clear gives the whole result and saves the layer.
  if (visible.empty() && !camera.Sky()) return Clear(*view.target, background);
  const SmoothLayer layer(view, view.Area(), background);
  DrawPasses(view, SortByDistance(view, visible), camera.Sky());
  layer.ReplaceTarget();
}

void DrawOver(const Camera& camera, const RenderTarget& target) {
  View view = camera.MakeView(target.Width(), target.Height());
  // MakeView leaves the target unset, and drawing the world needs it.
  view.target = &target;
  DrawWorld(view);
  // Drawing the world can return early or leave other state behind, so what the overlay relies on
  // is set again here.
  target.Bind();
  Gpu::SetDepth(Gpu::Depth::Off);
  if (overlay.draw) overlay.draw(view);
}

void DrawScreen(const RenderTarget& target) {
  // Cleared once for all cameras; clearing for each would wipe out what the earlier ones drew.
  Clear(target, Color::Black());
  for (const Camera* camera : Camera::OnScreen()) Guarded("Drawing", [&] { DrawOver(*camera, target); });
}

// An orthographic view that just holds the geometry.
View FrameIcon(const Geometry& geometry, const Vec3& angles, const RenderTarget& target) {
  constexpr float kMargin = 1.06f;
  constexpr float kSmallest = 1e-3f;
  View view{.target = &target, .width = target.Width(), .height = target.Height(), .orthographic = true};
  view.rotation = FromEuler(angles);
  Geometry turned;
  // Turning the geometry by the inverse rotation puts its extent in the viewer's axes, where it
  // can be measured against the picture.
  turned.Append(geometry, ComposeMatrix(Vec3(0), Inverse(view.rotation), Vec3(1)));
  const Bounds seen = turned.Extent();
  // The lower limit keeps a flat mesh from giving a projection with no depth or size.
  const Vec3 half = glm::max(seen.Size() * (kMargin / 2), kSmallest);
  const float aspect = static_cast<float>(view.width) / view.height;
  // Fits both directions: halves of 3 by 1 in a picture of aspect 2 need max(1, 3 / 2) = 1.5,
  // which makes the half width 3.
  const float halfHeight = std::max(half.y, half.x / aspect);
  // The view sits at the centre of the geometry, which is why the near plane lies at -half.z,
  // behind it.
  view.position = view.rotation * seen.Center();
  view.SetProjection(
      glm::orthoLH_NO(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, -half.z, half.z));
  return view;
}

}  // namespace

void DrawFrame() { DrawScreen(RenderTarget(Screen::Width(), Screen::Height(), RenderTarget::Kind::Window)); }

Bitmap CaptureFrame() {
  const RenderTarget target(Screen::Width(), Screen::Height());
  DrawScreen(target);
  return target.Read();
}

void DrawCamera(const Camera& camera, const RenderTarget& target) {
  Clear(target, Color::Clear());
  DrawOver(camera, target);
}

void SetOverlayPass(OverlayPass pass) { overlay = pass; }

void DrawInCanvas(const View& view, std::span<Renderer* const> renderers, const Gpu::PixelRect& clip, float opacity) {
  // Also guards the call of front() below, which needs at least one element.
  if (renderers.empty() || opacity <= 0) return;
  const std::vector<Sighted> sighted = SortByDistance(view, renderers);
  Bounds all = sighted.front().bounds;
  for (const Sighted& each : sighted) all = Union(all, each.bounds);
  const Gpu::PixelRect area = view.ScreenArea(all).Intersection(clip);
  if (area.IsEmpty()) return;
  // The group is drawn on its own transparent layer, so opacity fades the finished picture and
  // hidden parts do not shine through.
  const SmoothLayer layer(view, area, Color::Clear());
  DrawPasses(view, sighted, nullptr);
  layer.BlendOverTarget(opacity);
}

Bitmap RenderMeshIcon(const Mesh& mesh, int width, int height, const Material* material) {
  const PictureTimer timer;
  const RenderTarget target(width, height);
  const View view = FrameIcon(mesh.Model().surface, mesh.IconAngles(), target);
  const SmoothLayer layer(view, view.Area(), Color::Clear());
  // The mesh stays unmoved, since FrameIcon has placed the viewer around it.
  const Mat4 inPlace(1);
  BeginSolidPass();
  Shading::DrawLit(view, mesh.SurfaceBuffer(), material ? *material : Material::Plain(), {&inPlace, 1});
  layer.ReplaceTarget();
  return target.Read();
}

double PictureSeconds() { return pictureSeconds; }

PictureTimer::PictureTimer() : start_(ThreadSeconds()) {}

// Has to run on the thread that made the timer, as the two clock readings belong to one thread.
// Nested timers would count their shared time twice.
PictureTimer::~PictureTimer() { pictureSeconds += ThreadSeconds() - start_; }

}  // namespace engine
