/*
 * Fits the street, the ground and the neighbouring buildings to the size of the club's town, and
 * prices its growth. Both redraw methods let the base class go first, then rebuild the floor and
 * move the buildings, so the surroundings follow each change of size. All of it is derived from
 * the field size and the tile size, with the town reaching from minus left to plus right around
 * the origin.
 */
#include "club/town/FieldManagerSB.h"

#include "club/tables/PrefSoftBall.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

Vec3 DrawnSize(Handle<Node> node) { return node->GetComponent<Renderer>()->WorldBounds().Size(); }

}  // namespace

void FieldManagerSB::Describe(TypeBuilder<FieldManagerSB>& type) {
  using T = FieldManagerSB;
  type.Base<FieldManager>();
  type.Fields<&T::bgFloorAnchor, &T::topSideAsphalt, &T::bottomSideAsphalt, &T::road, &T::leftBuilding,
              &T::rightBuilding, &T::asphaltLenghtExtend, &T::asphaltWidthExtend, &T::peopleWanderArea,
              &T::townGround>();
}

void FieldManagerSB::RedrawField() {
  FieldManager::RedrawField();
  RebuildBgFloor();
  RepositionBuilding();
}

// The neighbours make way at once, or a new column would lie in their garden.
void FieldManagerSB::RedrawFieldExceptHouse() {
  FieldManager::RedrawFieldExceptHouse();
  RebuildBgFloor();
  RepositionBuilding();
}

void FieldManagerSB::RebuildBgFloor() {
  constexpr float kFarSideDepthScale = 3;
  // Wanted size times present scale divided by drawn size gives the new scale: a strip drawn 10
  // wide at scale 2 needs scale 3 to be 15 wide. As the present scale is part of the sum, repeated
  // calls do not add up.
  const FieldSize& size = field().fieldSize;
  const float width = asphaltWidthExtend + fieldTileSize.tileWidth * size.GetWidth();
  const float length = asphaltLenghtExtend + fieldTileSize.tileHeight * size.GetHeight();
  // Measured before the scale changes below, because the far strip uses the same measurement; the
  // two strips must therefore be drawn equally wide.
  const Vec3 top = DrawnSize(topSideAsphalt);
  const Vec3 topScale = topSideAsphalt->LocalScale();
  // The quarter turn swaps the axes: local x is fitted to the drawn z, and local z to the drawn x.
  topSideAsphalt->SetLocalScale({length * topScale.x / top.z, 1, width * topScale.z / top.x});
  bottomSideAsphalt->SetLocalScale({kFarSideDepthScale, 1, width * bottomSideAsphalt->LocalScale().z / top.x});
  road->SetLocalScale({1, 1, width * road->LocalScale().z / DrawnSize(road).x});
  // The middle of the town is off the origin when its sides differ: with left 2, right 4 and tiles
  // 1 wide it lies at x = 1.
  bgFloorAnchor->SetLocalPosition({fieldTileSize.tileWidth * (size.right - size.left) * 0.5f, 0, 0});
}

void FieldManagerSB::RepositionBuilding() {
  leftBuilding->SetLocalPosition({-fieldTileSize.tileWidth * field().fieldSize.left, 0, 0});
  rightBuilding->SetLocalPosition({fieldTileSize.tileWidth * field().fieldSize.right, 0, 0});
}

// Growing forward or beyond adds a row as long as the town is wide; the other sides add a column
// as long as it is deep. The price per cell rises with the number of expansions and stays at the
// last entry: with three prices, the sixth expansion still uses the third. On a town 6 wide, a new
// row costs six times that. The price list must not be empty, or at() throws.
Cost FieldManagerSB::GetExpandCost(int side) const {
  const std::vector<Cost>& perCell = PrefSoftBall::Instance->expandCostPerExecute;
  const FieldSize& size = field().fieldSize;
  const int newCells = side >= kForward ? size.GetWidth() : size.GetHeight();
  return perCell.at(std::min<size_t>(size.GetExpandCount(), perCell.size() - 1)) * static_cast<float>(newCells);
}

void FieldManagerSB::MakeFieldAligndedCollider() {
  constexpr float kAwayFromStreet = 0.75f;
  FieldManager::MakeFieldAligndedCollider();
  const float margin = fieldInfoLink.fieldAlignedAreaMargin;
  // The rectangle lies on the ground, so its y is the world's z.
  const Vec2 middle = fieldSizeRect.Center();
  peopleWanderArea->GetNode()->SetWorldPosition({middle.x, 0, middle.y + kAwayFromStreet});
  // The node itself has been moved to the middle, so the box needs no offset of its own. The
  // ground below does the reverse and shifts its box instead.
  peopleWanderArea->center = Vec3(0);
  peopleWanderArea->size = {fieldSizeRect.Width() - 0.5f * margin, 0.01f, fieldSizeRect.Height() - 0.75f * margin};
  townGround->center = {middle.x, 0, middle.y};
  townGround->size = {fieldSizeRect.Width(), 1, fieldSizeRect.Height()};
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
