/*
 * Records where the node has been and draws the points as one ribbon turned to the viewer. Each
 * late update adds a point in front if the node has moved and drops expired ones from the back, so
 * the trail of a resting node runs out.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/View.h"
#include "engine/render/mesh/Geometry.h"
#include "engine/render/passes/Shading.h"
#include "engine/scene/timing/Time.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
  type.Base<Renderer>();
  type.Fields<&TrailRenderer::time, &TrailRenderer::width, &TrailRenderer::colors>();
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds = Renderer::WorldBounds();
  for (const Point& point : points_) bounds.Include(point.position);
  return {bounds.min - width, bounds.max + width};
}

void TrailRenderer::Draw(const View& view) {
  if (points_.size() < 2) return;
  Geometry ribbon;
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vec3& position = points_[i].position;
    // Points from the older neighbour to the newer one; at either end the point itself stands in
    // for the missing neighbour.
    const Vec3 along = points_[i > 0 ? i - 1 : i].position - points_[std::min(i + 1, points_.size() - 1)].position;
    const Vec3 toViewer = view.orthographic ? -view.Forward() : view.position - position;
    const float age = InverseLerp(0, time, Time::Now() - points_[i].passedAt);
    // With a `time` of 0.3, a point passed 0.15 seconds ago has age 0.5 and half the full width.
    const Vec3 side = Normalized(glm::cross(along, toViewer)) * (width * (1 - age) / 2);
    const uint32_t left = ribbon.AddVertex(position - side, toViewer, colors.Evaluate(age));
    const uint32_t right = ribbon.AddVertex(position + side, toViewer, colors.Evaluate(age));
    if (i > 0) ribbon.AddQuad(left - 2, right - 2, right, left);
  }
  Shading::DrawFlat(view, ribbon);
}

void TrailRenderer::OnDisabled() {
  Renderer::OnDisabled();
  // Points kept here could stretch a ribbon from the old place to the new one after enabling
  // again.
  points_.clear();
}

void TrailRenderer::LateUpdate() {
  const Vec3 position = GetNode()->WorldPosition();
  if (points_.empty() || points_.front().position != position) points_.push_front({position, Time::Now()});
  while (!points_.empty() && Time::Now() - points_.back().passedAt > time) points_.pop_back();
}

}  // namespace engine
