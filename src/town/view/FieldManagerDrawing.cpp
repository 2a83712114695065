/*
 * Lays the ground and the house models from templates, and fits the camera's colliders to the
 * result. Wall, floor edge and hill are rings of pieces, each placed relative to the one before
 * it. Laying the wall also records fieldSizeRect, from which both colliders are sized, so the
 * ground has to be drawn before FitCameraAreas runs. Each redraw first clears its anchor and then
 * builds anew from the field's present size.
 */
#include "core/utility/TransformExtension.h"
#include "engine/physics/Collider.h"
#include "town/camera/MarkerFieldInfo.h"
#include "town/view/FieldManager.h"

namespace VellPackage::Tycoon {

void FieldManager::RedrawField() {
  RedrawGround();
  RedrawHouse();
  FitCameraAreas();
}

void FieldManager::RedrawFieldExceptHouse() {
  RedrawGround();
  FitCameraAreas();
}

void FieldManager::RedrawHouse() {
  TransformExtension::ClearImmediate(houseAnchor);
  for (int index = 0; index < std::ssize(field().houseDatas); ++index) RedrawHouse(index);
}

void FieldManager::RedrawHouse(int index) { RedrawHouse(field().houseDatas.at(index)); }

void FieldManager::RedrawHouse(const Ref<HouseVal>& house) {
  const Handle<Node> original = house->Const()->exteriorPrefab;
  if (!original) return;
  const Handle<Node> model = TransformExtension::InstanceAndReset(original, houseAnchor, LocalPosition(house->pos));
  // FindModel and the tap handler read the house from this component, so a model without it could
  // be neither found nor selected.
  model->AddComponent<HouseExteriorComp>()->houseVal = house;
}

void FieldManager::RedrawGround() {
  RedrawWall();
  RedrawFloor();
  RedrawHill();
}

void FieldManager::RedrawWall() { RedrawOutter(fieldWallMarkup, fieldWallFrontBlock, true); }

void FieldManager::RedrawFloor() {
  const FieldMarkup& floor = fieldFloorMarkup;
  const FieldSize& size = field().fieldSize;
  // This clears the floor's anchor, so it has to come before the tiles, which go under the same
  // anchor.
  RedrawOutter(floor, floor.bottom, false);
  // The first row lies as far behind the front edge as the left piece's template stands behind the
  // left bottom corner.
  const float firstRow = floor.left->LocalPosition().z - floor.leftBottom->LocalPosition().z;
  for (int x = -size.left; x <= size.right; ++x) {
    for (int y = 0; y <= size.forward; ++y) {
      const Vec3 place(fieldTileSize.tileWidth * x, 0, firstRow + fieldTileSize.tileHeight * y);
      TransformExtension::InstanceAndReset(fieldFloorTiles.at(y % 2), floor.targetAnchor, place);
    }
  }
}

// Has no front side, so the ring starts right at the left bottom corner. With left 2 and a tile
// width of 4 that is x -8.
void FieldManager::RedrawHill() {
  const FieldMarkup& hill = fieldHillMarkup;
  const Vec3 corner(-fieldTileSize.tileWidth * field().fieldSize.left, 0, 0);
  TransformExtension::ClearImmediate(hill.targetAnchor);
  TransformExtension::InstanceAndReset(hill.leftBottom, hill.targetAnchor, corner);
  RedrawSidesAndBack(hill, corner, false);
}

// Starts with the front block at the origin, goes left along the front, around the sides and back,
// and then closes the front from the right bottom corner. That last batch has no end block,
// because the start block already stands there.
void FieldManager::RedrawOutter(const FieldMarkup& markup, Handle<Node> startBlock, bool saveFieldRect) {
  const FieldSize& size = field().fieldSize;
  TransformExtension::ClearImmediate(markup.targetAnchor);
  TransformExtension::InstanceAndReset(startBlock, markup.targetAnchor);
  const Vec3 leftBottom = RedrawFieldBatch(markup, Vec3(0), startBlock, markup.bottom, markup.leftBottom, size.left);
  const Vec3 rightBottom = RedrawSidesAndBack(markup, leftBottom, saveFieldRect);
  RedrawFieldBatch(markup, rightBottom, markup.rightBottom, markup.bottom, nullptr, size.right);
}

// Answers the place of the right bottom corner.
Vec3 FieldManager::RedrawSidesAndBack(const FieldMarkup& markup, Vec3 leftBottomPos, bool saveFieldRect) {
  const int rows = field().fieldSize.GetHeight(), columns = field().fieldSize.GetWidth();
  const Vec3 leftTop = RedrawFieldBatch(markup, leftBottomPos, markup.leftBottom, markup.left, markup.leftTop, rows);
  const Vec3 rightTop = RedrawFieldBatch(markup, leftTop, markup.leftTop, markup.top, markup.rightTop, columns);
  const Vec3 rightBottom = RedrawFieldBatch(markup, rightTop, markup.rightTop, markup.right, markup.rightBottom, rows);
  if (saveFieldRect) {
    // The two corners lie diagonally opposite: the left top gives the smallest x and the largest
    // z, the right bottom the reverse.
    const Vec3 a = markup.targetAnchor->LocalToWorld(leftTop), b = markup.targetAnchor->LocalToWorld(rightBottom);
    fieldSizeRect = {{a.x, b.z}, {b.x, a.z}};
  }
  return rightBottom;
}

// Lays `size` tiles and then the end block. Only the first tile is measured from `prevBlock`, the
// later ones from the tile itself. With size 0 the end block follows `prevBlock` directly.
Vec3 FieldManager::RedrawFieldBatch(const FieldMarkup& markup, Vec3 prevPos, Handle<Node> prevBlock,
                                    Handle<Node> tileBlock, Handle<Node> endBlock, int size) {
  for (int i = 0; i < size; ++i)
    prevPos = RedrawFieldPart(markup, prevPos, std::exchange(prevBlock, tileBlock), tileBlock);
  return endBlock ? RedrawFieldPart(markup, prevPos, prevBlock, endBlock) : Vec3(0);
}

Vec3 FieldManager::RedrawFieldPart(const FieldMarkup& markup, Vec3 prevPos, Handle<Node> source, Handle<Node> target) {
  // The gap between two templates is the gap between their copies. A tile that follows its own
  // kind has a gap of zero, so it moves on by one tile size instead: a left piece after a left
  // piece goes tileHeight further in z.
  const Vec3 apart = target->LocalPosition() - source->LocalPosition();
  const Vec3 place = prevPos + (apart != Vec3(0) ? apart : StepAlong(markup, target));
  TransformExtension::InstanceAndReset(target, markup.targetAnchor, place);
  return place;
}

// A ring is laid clockwise.
Vec3 FieldManager::StepAlong(const FieldMarkup& markup, Handle<Node> piece) const {
  if (piece == markup.bottom) return {-fieldTileSize.tileWidth, 0, 0};
  if (piece == markup.left) return {0, 0, fieldTileSize.tileHeight};
  if (piece == markup.top) return {fieldTileSize.tileWidth, 0, 0};
  if (piece == markup.right) return {0, 0, -fieldTileSize.tileHeight};
  return Vec3(0);
}

// Listeners are told last, so they find both colliders already fitted.
void FieldManager::FitCameraAreas() {
  MakeFieldAligndedCollider();
  MakeCamAligndedCollider();
  OnFieldAreaChange.Raise();
}

void FieldManager::MakeFieldAligndedCollider() {
  BoxCollider& box = *fieldInfoLink.fieldInfo->fieldAlignedAreaCollider;
  // The margin counts on both sides: a town 20 wide with a margin of 3 gets a box 26 wide.
  const Vec2 middle = fieldSizeRect.Center(), size = fieldSizeRect.Size() + 2 * fieldInfoLink.fieldAlignedAreaMargin;
  box.GetNode()->SetWorldPosition({middle.x, 0, middle.y});
  box.center = Vec3(0);
  box.size = {size.x, 1, size.y};
}

// The box is measured along the axes of the camera's reference object. Once turned, any of the
// four corners can be the outermost, so all of them are taken in.
void FieldManager::MakeCamAligndedCollider() {
  const MarkerFieldInfo& marker = *fieldInfoLink.fieldInfo;
  const auto seen = [&](float x, float z) { return marker.camAngleRefObject->WorldToLocal({x, 0, z}); };
  const auto [min, max] = fieldSizeRect;
  // Starts from a real corner, so that the origin isn't counted in when it lies outside the town.
  Bounds corners{seen(min.x, min.y), seen(min.x, min.y)};
  for (const Vec3& corner : {seen(max.x, min.y), seen(min.x, max.y), seen(max.x, max.y)}) corners.Include(corner);
  const Vec3 size = corners.Size() + 2 * fieldInfoLink.camAlignedAreaMargin;
  marker.camAlignedAreaCollider->center = Vec3(0);
  marker.camAlignedAreaCollider->size = {size.x, 1, size.z};
}

}  // namespace VellPackage::Tycoon
