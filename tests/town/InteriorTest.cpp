/*
 * Builds a room from an interior record and checks that floor, furniture and vertex colours follow
 * it. Init takes the record, UpdateModel creates the nodes, and a frame is run before they are
 * read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/templates/Templates.h"
#include "tests/support/TestGame.h"
#include "town/interior/InteriorItem.h"
#include "town/interior/InteriorItemProp.h"
#include "town/interior/InteriorManager.h"

namespace VellPackage::Tycoon {
namespace {

TEST(InteriorTest, TheRoomIsBuiltFromItsRecord) {
  test::BootGame("BareRoom");
  // The catalogue's rows are const, hence the cast that gives chair1 a model for this test.
  const_cast<InteriorItem*>(InteriorItem::dict.at("chair1"))->playablePrefab = Templates::Get("Fixture/stool");
  const auto record = MakeRef<Interior>();
  record->floorColor = Color{0.5f, 1, 0.25f, 1};
  record->itemData = {
      MakeRef<InteriorItemVal>("chair1", Vec3(1, 0, 2), Vec3(0, 90, 0), Color{1, 0, 0, 1}, Color::White())};

  InteriorManager& room = *InteriorManager::Instance;
  room.Init(record);
  room.UpdateModel();
  test::RunFrames();

  // The rim is the floor colour squared by channel: 0.5 gives 0.25, and 0.25 gives 0.0625.
  EXPECT_EQ(room.floorMat->material->rim, (Color{0.25f, 1, 0.0625f, 1}));
  ASSERT_EQ(room.furnitureAnchor->ChildCount(), 1);
  const Handle<Node> stool = room.furnitureAnchor->Child(0);
  // The record's place is relative to the room: x = 1 lands at 11 in the world, and
  // GetFurnuturePos reports that world position too.
  EXPECT_EQ(stool->WorldPosition(), Vec3(11, 0, 2));
  EXPECT_EQ(record->GetFurnuturePos(), std::vector{Vec3(11, 0, 2)});
  EXPECT_EQ(stool->LocalEuler(), Vec3(0, 90, 0));
  EXPECT_TRUE(stool->GetComponent<InteriorItemProp>()->itemVal() == record->itemData[0]);
  EXPECT_EQ(stool->GetComponent<MeshRenderer>()->Colors().at(0).g, 0);
}

}  // namespace
}  // namespace VellPackage::Tycoon
