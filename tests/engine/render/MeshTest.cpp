/*
 * Checks meshes that are built from short YAML texts, first as numbers and then as pictures. The
 * Mesh tests spawn a node from a text and look at the vertices, triangles, bones and colours of
 * its model. The Drawing tests spawn a scene with an orthographic camera, render it into a bitmap
 * and compare pixels whose places follow from the camera's size. The drawn meshes glow, so the
 * expected pixels are plain colour values.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Fault.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/mesh/Mesh.h"
#include "tests/support/TestNodes.h"

namespace engine {
namespace {

// The result refers to a mesh that the spawned node's renderer holds and does not keep it alive,
// so it must not be used after that mesh is gone.
const Mesh& MeshOf(const std::string& yaml) {
  return *test::Spawn("mesh: " + yaml)->GetComponent<MeshRenderer>()->GetMesh();
}

// Negative where the fronts face inwards, and wrong where the surface has a hole.
float EnclosedVolume(const Geometry& surface) {
  float volume = 0;
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    const auto corner = [&](int n) { return surface.vertices[surface.indices[i + n]].position; };
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b × c) / 6.
    // Over a closed surface the parts outside the solid cancel, so the sum does not depend on
    // where the solid stands.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

// The expected volumes are worked out by hand. The capsule of radius 1 and height 4 is a cylinder
// of height 2 and a whole sphere, 2π + 4π/3 = 10π/3. The rod runs 3 up and 4 along, so its length
// is 5. The prism is a 2 by 2 square without one corner, 3 × 2 = 6. The last box is mirrored in
// two axes and copied twice, which gives 8 unit boxes.
TEST(Mesh, SolidsAreClosedAndFaceOutwards) {
  const struct {
    const char* yaml;
    float volume;
  } cases[] = {
      {"{box: [1, 2, 3], at: [5, 5, 5], turn: [10, 20, 30]}", 6},
      {"{roof: [2, 1, 4]}", 4},
      {"{sphere: 1, sides: 64}", 4 * kPi / 3},
      {"{sphere: 1, slice: [0, 90], sides: 64, at: [0, 3, 0]}", 2 * kPi / 3},
      {"{cone: [1, 3], sides: 64}", kPi},
      {"{capsule: [1, 4], sides: 64}", 10 * kPi / 3},
      {"{rod: 1, at: [1, 1, 1], to: [1, 4, 5], sides: 64}", 5 * kPi},
      {"{prism: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
      {"{box: 1, at: [2, 0, 2], mirror: xz, copies: {count: 2, step: [0, 2, 0]}}", 8},
  };
  for (const auto& [yaml, volume] : cases) {
    // One percent leaves room for round shapes, since 64 flat sides enclose slightly less than the
    // true curve.
    EXPECT_NEAR(EnclosedVolume(MeshOf(yaml).Model().surface), volume, volume * 0.01f) << yaml;
  }
}

TEST(Mesh, ACapEndsAtItsHem) {
  for (const MeshVertex& vertex :
       MeshOf("{sphere: 1, hem: [[0, 30], [89, 30], [90, -30], [180, -30]]}").Model().surface.vertices) {
    // On a unit sphere the hem at 30 degrees lies at height sin 30° = 0.5, and the one at -30
    // degrees at -0.5. Vertices in front are held to the high hem and all others to the low one,
    // both with some slack.
    EXPECT_GT(vertex.position.y, vertex.position.z > 0.01f ? 0.4f : -0.51f);
  }
}

TEST(Mesh, MarksAwaitAColourUnlessTheyArePainted) {
  const std::vector<Color> colors =
      MeshOf("{color: [0, 0, 1, 1], paint: {0.4: [1, 0, 0, 1]}, parts: [{box: 1, mark: 0.5}, {box: 1, mark: 0.4}]}")
          .Colors();
  // The first part's mark, 0.5, has no entry in the paint and gets the grey placeholder instead of
  // the mesh's blue. The second part's mark, 0.4, is painted red.
  EXPECT_EQ(colors.front(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(colors.back(), (Color{1, 0, 0, 1}));
}

TEST(Mesh, TheCoarseModelKeepsBonesAndColoursWithoutTinyParts) {
  const Mesh& mesh = MeshOf("[{sphere: 0.01, bone: eye}, {sphere: 1, sides: 24, bone: head}]");
  const MeshModel coarse = mesh.Model(MeshDetail::Coarse);
  const MeshModel fine = mesh.Model();
  EXPECT_LT(coarse.surface.indices.size(), fine.surface.indices.size() / 4);
  // The tiny eye is gone from the coarse model, yet the head keeps the bone number 2 that it has
  // beside the eye. The numbers must agree between both details, or the coarse model would follow
  // the wrong bones.
  for (const MeshVertex& vertex : coarse.surface.vertices) ASSERT_EQ(vertex.bone, 2);
  std::vector<Color> colors;
  // Each fine vertex carries its bone's number as its red value. After recolouring, a coarse
  // vertex that had taken its colour from the eye would show a red other than 2.
  for (const MeshVertex& vertex : fine.surface.vertices) colors.push_back({vertex.bone, 0, 0, 1});
  const std::vector<Color> recolored = mesh.Layout(MeshDetail::Coarse).Recolored(mesh.Layout(), colors);
  ASSERT_EQ(recolored.size(), coarse.surface.vertices.size());
  for (const Color& color : recolored) ASSERT_EQ(color.r, 2);
}

TEST(Mesh, APartWithTwoShapesIsReported) {
  // The capture has to exist before the mesh is built, or the fault would be raised outside it.
  const FaultCapture capture;
  MeshOf("{box: 1, sphere: 1}");
  EXPECT_TRUE(capture.Text().find("one shape") != std::string::npos);
}

TEST(Drawing, AMirroredPartFollowsTheBoneOfItsOwnSide) {
  const Handle<Node> root = test::Spawn(R"(
SkinnedMeshRenderer: {rootBone: body, mesh: {box: 1, at: [1, 0, 0], bone: armR, mirror: x, color: [1, 0, 0, 1], glow: true}}
children:
  - {name: body, children: [{name: armL, position: [-1, 0, 0]}, {name: armR, position: [1, 0, 0]}]}
  - {name: eye, position: [0, 0, -5], Camera: {orthographic: true, orthographicSize: 2, background: [0, 0, 0, 0]}}
)");
  root->Find("armL")->SetLocalPosition({-1, 1, 0});
  // The camera shows 4 units on 40 pixels, so a unit is 10 pixels and the origin is at (20, 20),
  // with rows counted downwards. The right box at (1, 0) covers pixel (30, 20). The left one was
  // lifted with its arm to (-1, 1), which is pixel (10, 10), and its old place at (10, 20) is
  // empty.
  const Bitmap picture = test::Part<Camera>(root, "eye")->Render(40, 40);
  EXPECT_EQ(picture.At(30, 20)[0], 255);
  EXPECT_EQ(picture.At(10, 10)[0], 255);
  EXPECT_EQ(picture.At(10, 20)[3], 0);
}

// Each pixel on a slanted edge is the mean of four samples, so that it shows how much of it the mesh covers.
TEST(Drawing, EdgesAreTheMeanOfFourSamples) {
  const Handle<Node> root = test::Spawn(R"(
MeshRenderer: {mesh: {box: [2, 2, 1], turn: [0, 0, 20], color: [1, 0, 0, 1], glow: true}}
children: [{name: eye, position: [0, 0, -5], Camera: {orthographic: true, orthographicSize: 2, background: [0, 0, 0, 0]}}]
)");
  const Bitmap picture = test::Part<Camera>(root, "eye")->Render(48, 48);
  std::set<int> shades;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t* pixel = picture.At(x, y);
      // On a clear background, red and alpha both equal the covered share, so they must match in
      // every pixel.
      ASSERT_EQ(pixel[0], pixel[3]) << x << "," << y;
      shades.insert(pixel[3]);
    }
  }
  // With four samples the share is 0, 1/4, 1/2, 3/4 or 1 of 255, rounded to 0, 64, 128, 191 and
  // 255. All five must occur and no other may.
  EXPECT_EQ(shades, (std::set<int>{0, 64, 128, 191, 255}));
}

// Drawn in software at the size of a screen, the layer has one sample a pixel, and its edges are smoothed as it is laid
// on: a slanted edge shows shades between the mesh and the background, and nothing else changes.
TEST(Drawing, ALayerOfOneSampleHasSmoothEdges) {
  if (!Gpu::IsSoftware()) GTEST_SKIP() << "a graphics card keeps its samples";
  const Handle<Node> root = test::Spawn(R"(
MeshRenderer: {mesh: {box: [2, 2, 1], turn: [0, 0, 20], color: [1, 0, 0, 1], glow: true}}
children: [{name: eye, position: [0, 0, -5], Camera: {orthographic: true, orthographicSize: 2, background: [0, 0, 1, 1]}}]
)");
  const Bitmap picture = test::Part<Camera>(root, "eye")->Render(720, 720);
  int between = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t* pixel = picture.At(x, y);
      // A blend of red mesh and blue background keeps the sum of both at 255; the 2 allows for
      // rounding.
      ASSERT_NEAR(pixel[0] + pixel[2], 255, 2) << x << "," << y;
      ASSERT_EQ(pixel[1], 0) << x << "," << y;
      between += pixel[0] > 20 && pixel[0] < 235;
    }
  }
  // A unit is 180 pixels here, so an edge is 360 long and, at 20 degrees, crosses about 360 × cos
  // 20° = 338 rows or columns. Four edges give some 1350 pixels, above the 1200 asked for.
  EXPECT_GT(between, 4 * 300) << "about one in each row and column of the box's four edges";
  EXPECT_EQ(picture.At(360, 360)[0], 255);
  EXPECT_EQ(picture.At(5, 5)[2], 255);
}

// A renderer with colours of its own draws them on the mesh's shared triangles, and the mesh's other renderers keep
// the mesh's colours.
TEST(Drawing, OwnColoursLeaveTheSharedMeshAsItIs) {
  const Handle<Node> root = test::Spawn(R"(
children:
  - {name: left, position: [-1, 0, 0], mesh: {box: 1, color: [1, 0, 0, 1], glow: true}}
  - {name: right, position: [1, 0, 0], mesh: {box: 1, color: [1, 0, 0, 1], glow: true}}
  - {name: eye, position: [0, 0, -5], Camera: {orthographic: true, orthographicSize: 2, background: [0, 0, 0, 0]}}
)");
  const Handle<MeshRenderer> left = test::Part<MeshRenderer>(root, "left");
  const Handle<MeshRenderer> right = test::Part<MeshRenderer>(root, "right");
  // Both renderers now share one mesh, so a colour written into the mesh itself would show on the
  // right box too.
  right->SetMesh(left->GetMesh());
  const Camera& eye = *test::Part<Camera>(root, "eye");
  eye.Render(40, 40);
  // A glowing colour is held with alpha 0, as the mesh's own {1, 0, 0, 0} below shows, so the
  // green is given in the same form.
  std::vector<Color> green(left->Colors().size(), Color{0, 1, 0, 0});
  left->SetColors(green);
  const Bitmap picture = eye.Render(40, 40);
  EXPECT_EQ(picture.At(10, 20)[1], 255);
  EXPECT_EQ(picture.At(10, 20)[0], 0);
  EXPECT_EQ(picture.At(30, 20)[0], 255);
  EXPECT_EQ(left->GetMesh()->Colors().front(), (Color{1, 0, 0, 0}));
  EXPECT_FALSE(left->GetMesh()->Model().surface.IsEmpty()) << "the triangles are built again once let go";
}

}  // namespace
}  // namespace engine
