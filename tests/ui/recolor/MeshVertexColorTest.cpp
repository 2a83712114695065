/*
 * Checks how MeshVertexColor tints vertices by the mark in their alpha, here with red as first
 * colour and blue as second. Recolouring must start from the source colours and leave other
 * renderers of the same mesh alone.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/templates/Templates.h"
#include "tests/support/TestNodes.h"
#include "ui/recolor/MeshVertexColor.h"

namespace VellPackage {
namespace {

TEST(MeshVertexColor, ShadesEachMarkWithoutDriftOrTouchingOtherRenderers) {
  constexpr Color kRed{1, 0, 0, 0.1f}, kBlue{0, 0, 1, 1};
  // Marks 0.5 and 0.46 take the first colour, 0.45 the second, while 0.55 and 0.35 keep their
  // grey. The source is doubled as a factor: 0.25 gives 0.5 red.
  const struct {
    std::string part;
    Color expected;
  } cases[] = {
      {"mark: 0.5", {1, 0, 0, 0.5f}},
      {"mark: 0.5, color: [0.25, 0.25, 0.25, 1]", {0.5f, 0, 0, 0.5f}},
      {"mark: 0.46", {1, 0, 0, 0.46f}},
      {"mark: 0.45", {0, 0, 1, 0.45f * 2 * 0.4f}},
      {"mark: 0.55", {0.5f, 0.5f, 0.5f, 0.55f}},
      {"mark: 0.35", {0.5f, 0.5f, 0.5f, 0.35f}},
  };
  for (const auto& [part, expected] : cases) {
    const Handle<Node> chair = test::Spawn("MeshVertexColor: .\nmesh: {box: 1, " + part + "}");
    const Handle<MeshRenderer> twin = Instantiate(chair)->GetComponent<MeshRenderer>();
    const std::vector<Color> source = twin->Colors();
    // The first call uses swapped colours, so a result built on it would differ from the expected
    // one.
    chair->GetComponent<MeshVertexColor>()->UpdateColor(kBlue, kRed);
    chair->GetComponent<MeshVertexColor>()->UpdateColor(kRed, kBlue);
    EXPECT_EQ(chair->GetComponent<MeshRenderer>()->Colors().back(), expected) << part;
    EXPECT_EQ(twin->Colors(), source) << part;
  }
}

}  // namespace
}  // namespace VellPackage
