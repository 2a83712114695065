#pragma once

#include <span>

#include "engine/base/numbers/Math.h"

namespace engine {

class Material;
class MeshBuffer;
class VertexBuffer;
struct Geometry;
struct View;

// The ways in which triangles get their colours. All the work is done per vertex, so that a processor can keep up
// with the pixels. Each call expects the depth and blend state of its pass to be set.
namespace Shading {

constexpr size_t kMaxBones = 24;

// Under the sun, which stands above the viewer's left shoulder. `transforms[0]` places the vertices without a bone
// and the others place those of each bone.
void DrawLit(const View& view, const VertexBuffer& mesh, const Material& material, std::span<const Mat4> transforms);

// In the vertices' own colours, their alpha being opacity; both sides show.
void DrawFlat(const View& view, const MeshBuffer& mesh, const Mat4& transform);
// The same for triangles in world space that are made anew every frame.
void DrawFlat(const View& view, const Geometry& geometry);

// Fills whatever has not been drawn on yet, from the material's centre colour at the horizon to its rim colour above.
void DrawSky(const View& view, const Material& sky);

}  // namespace Shading
}  // namespace engine
