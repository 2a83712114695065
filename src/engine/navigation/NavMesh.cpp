/*
 * Builds a walkable mesh from boxes with Recast and answers nearest-point and path queries on it
 * with Detour. The constructor runs the whole chain: FindOpenGround turns floors and obstacles
 * into open cells, MakePolygons outlines these as polygons, and Load packs them for Detour. If a
 * step fails, the mesh and its query both stay null and the queries find nothing. Results are
 * lifted from the coarse polygons to the real box tops by OnFloor, which works from the floors
 * alone.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kCellHeight = 0.05f;
// A walker passes under what is higher than the first, and steps over what is lower than the second.
constexpr float kHeadroom = 1.7f, kStep = 0.2f;
// How far from the mesh the ends of a path may lie.
constexpr float kPathReach = 8;
// A path that needs more polygons than this ends early and comes back as partial.
constexpr int kMostPolygons = 512, kMostCorners = 128, kSearchNodes = 4096;

// The four corners of a box's top (1) or bottom (-1), in order round it.
std::array<Vec3, 4> Face(const Volume& box, float side) {
  std::array<Vec3, 4> corners = {Vec3(-1, side, -1), Vec3(-1, side, 1), Vec3(1, side, 1), Vec3(1, side, -1)};
  // Scaled first and rotated after, as the half sizes are measured along the box's own axes.
  for (Vec3& corner : corners) corner = box.center + box.rotation * (corner * box.halfSize);
  return corners;
}

Bounds BoundsOf(const std::vector<Volume>& floors) {
  // Starts from a floor's centre, not the origin, which may lie far outside. `floors` must not be
  // empty.
  Bounds bounds{floors.front().center, floors.front().center};
  for (const Volume& floor : floors) {
    for (const Vec3& corner : Face(floor, 1)) bounds.Include(corner);
  }
  return {bounds.min - Vec3(kStep), bounds.max + Vec3(kStep, kHeadroom, kStep)};
}

// Ties a Recast object to its own free function, so that every early return releases it.
template <class T>
auto Owning(T* object, void (*free)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, free);
}

// Rounds up, so a clearance of 0.25 with cells of 0.1 keeps 3 cells, never less than was asked
// for.
int Cells(float length, float cell) { return CeilToInt(length / cell); }

bool FindOpenGround(rcContext& context, const NavMesh::Layout& layout, rcCompactHeightfield& ground) {
  const int headroom = Cells(kHeadroom, kCellHeight), step = Cells(kStep, kCellHeight);
  const Bounds bounds = BoundsOf(layout.floors);
  const auto solid = Owning(rcAllocHeightfield(), rcFreeHeightField);
  if (!rcCreateHeightfield(&context, *solid, Cells(bounds.Size().x, layout.cellSize),
                           Cells(bounds.Size().z, layout.cellSize), &bounds.min.x, &bounds.max.x, layout.cellSize,
                           kCellHeight))
    return false;
  for (const Volume& floor : layout.floors) {
    const std::array<Vec3, 4> top = Face(floor, 1);
    // The top's four corners make two triangles that share the diagonal from 0 to 2. They are
    // marked walkable outright, with no test of their slope.
    rcRasterizeTriangle(&context, &top[0].x, &top[1].x, &top[2].x, RC_WALKABLE_AREA, *solid, step);
    rcRasterizeTriangle(&context, &top[0].x, &top[2].x, &top[3].x, RC_WALKABLE_AREA, *solid, step);
  }
  // Takes out floor that has another floor less than the headroom above it.
  rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
  if (!rcBuildCompactHeightfield(&context, headroom, step, *solid, ground)) return false;

  for (const Volume& obstacle : layout.obstacles) {
    const std::array<Vec3, 4> top = Face(obstacle, 1);
    // Blocks the ground whose height lies in this range. A box from 0 to 1 blocks ground between
    // -1.7 and 0.8. Over ground at 0, one that starts at 2 has its range begin at 0.3 and is
    // walked under, and one 0.15 high has it end at -0.05 and is stepped over.
    rcMarkConvexPolyArea(&context, &top[0].x, top.size(), Face(obstacle, -1)[0].y - kHeadroom, top[0].y - kStep,
                         RC_NULL_AREA, ground);
  }
  // Comes after the obstacles are marked, so that the clearance is kept from them as well as from
  // the floors' edges.
  return rcErodeWalkableArea(&context, Cells(layout.clearance, layout.cellSize), ground);
}

bool MakePolygons(const NavMesh::Layout& layout, rcPolyMesh& polygons) {
  // In cells: islands and slivers of less area are dropped or merged, and edges may stray this far.
  constexpr int kLeastIsland = 16, kLeastRegion = 400;
  constexpr float kEdgeError = 0.9f;
  rcContext context(false);
  const auto ground = Owning(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const auto contours = Owning(rcAllocContourSet(), rcFreeContourSet);
  // Each step reads what the one before it made, so the chain stops at the first failure. A mesh
  // without polygons counts as one.
  return FindOpenGround(context, layout, *ground) && rcBuildDistanceField(&context, *ground) &&
         rcBuildRegions(&context, *ground, 0, kLeastIsland, kLeastRegion) &&
         rcBuildContours(&context, *ground, kEdgeError, 0, *contours) &&
         rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
}

bool Load(rcPolyMesh& polygons, dtNavMesh& mesh) {
  // Detour's default filter refuses polygons that have no flag set, and Recast leaves the flags at
  // zero.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = kHeadroom;
  params.walkableClimb = kStep;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return false;
  // Once init succeeds the mesh owns `data` and frees it; after a failure it has to be freed here.
  if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
  dtFree(data);
  return false;
}

// The nearest polygon, or 0; `point` is moved onto it.
dtPolyRef Locate(const dtNavMeshQuery& query, Vec3& point, float reach) {
  const dtQueryFilter anywhere;
  // `from` is a copy because `point` is also the output. The extents span a box, whose corners lie
  // farther off than `reach`.
  const Vec3 from = point, extents(reach);
  dtPolyRef polygon = 0;
  query.findNearestPoly(&from.x, &extents.x, &anywhere, &polygon, &point.x);
  return polygon;
}

}  // namespace

void NavMesh::Free::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

void NavMesh::Free::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh(const Layout& layout) : floors_(layout.floors) {
  const auto polygons = Owning(rcAllocPolyMesh(), rcFreePolyMesh);
  // The test for no floors has to come first, since BoundsOf reads the first one.
  if (layout.floors.empty() || !MakePolygons(layout, *polygons)) return;
  mesh_.reset(dtAllocNavMesh());
  query_.reset(dtAllocNavMeshQuery());
  if (Load(*polygons, *mesh_) && dtStatusSucceed(query_->init(mesh_.get(), kSearchNodes))) return;
  query_.reset();
  mesh_.reset();
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float reach) const {
  Vec3 nearest = point;
  if (!query_ || !Locate(*query_, nearest, reach)) return std::nullopt;
  nearest = OnFloor(nearest);
  // Checks the true distance, height included: with a reach of 1, a point found 0.9 away along
  // both x and z is 1.27 off and is refused.
  return glm::distance(nearest, point) <= reach ? std::optional(nearest) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
  if (!query_) return {};
  const dtPolyRef first = Locate(*query_, from, kPathReach), last = Locate(*query_, to, kPathReach);
  if (!first || !last) return {};

  const dtQueryFilter anywhere;
  std::array<dtPolyRef, kMostPolygons> corridor;
  int length = 0;
  query_->findPath(first, last, &from.x, &to.x, &anywhere, corridor.data(), &length, kMostPolygons);
  if (length == 0) return {};
  // When the goal cannot be reached, Detour's corridor ends at the polygon nearest to it, and the
  // path then ends at that polygon's closest point to the goal.
  const bool reaches = corridor[length - 1] == last;
  Vec3 end = to;
  if (!reaches) query_->closestPointOnPoly(corridor[length - 1], &to.x, &end.x, nullptr);

  std::array<Vec3, kMostCorners> corners;
  int count = 0;
  query_->findStraightPath(&from.x, &end.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                           kMostCorners);
  for (int i = 0; i < count; ++i) corners[i] = OnFloor(corners[i]);
  return {reaches ? PathStatus::Complete : PathStatus::Partial, {corners.begin(), corners.begin() + count}};
}

// The polygons' own heights are only as exact as their cells, and cut across slopes.
Vec3 NavMesh::OnFloor(Vec3 point) const {
  std::optional<float> highest;
  for (const Volume& floor : floors_) {
    const Vec3 up = floor.rotation * Vec3(0, 1, 0);
    // Goes straight up or down from the point to the plane of the box's top. For a level box
    // centred at 1 with a half height of 0.5, a point at 3 gives 3 + (1.5 - 3) / 1 = 1.5.
    const float height = point.y + glm::dot(floor.center + up * floor.halfSize.y - point, up) / up.y;
    // Turned back into the box's own axes, where x and z alone tell whether the spot lies on the
    // top. Where several tops overlap, the highest wins.
    const Vec3 offset = glm::abs(glm::conjugate(floor.rotation) * (Vec3(point.x, height, point.z) - floor.center));
    if (offset.x <= floor.halfSize.x && offset.z <= floor.halfSize.z && (!highest || height > *highest))
      highest = height;
  }
  return {point.x, highest.value_or(point.y), point.z};
}

}  // namespace engine
