/*
 * Applies building, upgrading, moving and removing to both the field's data and the models under
 * the house anchor, and works out which cells are free. The field's house list decides what is
 * occupied, while models are tied to it by uid alone, so a method that changes one side has to
 * bring the other along. Cells become places in the world by way of HousePoint, LocalPosition and
 * the house anchor. Placing ends in EndPlacing, which refreshes the side bonuses and drops the
 * selected cell.
 */
#include "town/view/FieldManager.h"

#include <algorithm>

#include "core/audio/Audio.h"
#include "core/resources/ObjectDictionary.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "town/SharedControl.h"
#include "town/TycoonState.h"
#include "town/camera/MarkerFieldInfo.h"
#include "ui/touch/TouchHandler.h"

namespace VellPackage::Tycoon {
namespace {

bool IsTwoCell(const House& row) { return row.houseAreaType == 1; }

// A two-cell house is stored by its first cell and also takes the one behind it: at (2, 0) it
// covers (2, 0) and (2, 1).
bool Covers(const HouseVal& house, HousePos cell) {
  return house.pos == cell || (IsTwoCell(*house.Const()) && house.pos.Offset(0, 1) == cell);
}

}  // namespace

void FieldManager::FieldInfoLink::Describe(TypeBuilder<FieldInfoLink>& type) {
  using T = FieldInfoLink;
  type.Fields<&T::fieldInfo, &T::fieldAlignedAreaMargin, &T::camAlignedAreaMargin>();
}

void FieldManager::FieldTileSize::Describe(TypeBuilder<FieldTileSize>& type) {
  type.Fields<&FieldTileSize::tileWidth, &FieldTileSize::tileHeight>();
}

void FieldManager::FieldMarkup::Describe(TypeBuilder<FieldMarkup>& type) {
  using T = FieldMarkup;
  type.Fields<&T::targetAnchor, &T::bottom, &T::leftBottom, &T::left, &T::leftTop, &T::top, &T::rightTop, &T::right,
              &T::rightBottom>();
}

void FieldManager::Describe(TypeBuilder<FieldManager>& type) {
  using T = FieldManager;
  type.Base<Component>();
  type.Fields<&T::fieldInfoLink, &T::fieldTileSize, &T::fieldWallMarkup, &T::fieldFloorMarkup, &T::fieldHillMarkup,
              &T::fieldWallFrontBlock, &T::fieldFloorTiles, &T::houseAnchor>();
  type.Methods<&T::RedrawFieldContext>();
}

// An unknown ID or a place that doesn't fit answers false before anything has changed, so a caller
// can tell from the result whether a house now stands there.
bool FieldManager::BuildHouse(const std::string& houseID, HousePos pos, bool popEffect) {
  const House* row = House::Find(houseID);
  if (!row || !Fits(*row, pos, nullptr)) return false;
  Audio::PlayOneShot("build");
  const Ref<HouseVal> house = field().AddNewHouse(houseID, pos);
  if (popEffect) PopEffect("fx-build", *row, pos);
  RedrawHouse(house);
  EndPlacing();
  OnBuildingChange.Raise();
  return true;
}

// Keeps the same HouseVal and its uid: only the model is taken away, the data is switched to the
// next row, and a new model is drawn. A row that names no upgraded house can't go further.
bool FieldManager::UpgradeHouse(Ref<HouseVal> houseVal, bool popEffect) {
  const House& oldRow = *houseVal->Const();
  if (oldRow.upgradedHouse.empty()) return false;
  RemoveHouse(houseVal->uid, false, false);
  Audio::PlayOneShot("build");
  field().UpgradeHouse(houseVal);
  if (popEffect) PopEffect("fx-build", oldRow, houseVal->pos);
  RedrawHouse(houseVal);
  // RemoveHouse has refreshed the bonuses already, but with the old row still in place, so they
  // are worked out again.
  field().UpdateHouseSideBonus();
  return true;
}

bool FieldManager::MoveHouse(Ref<HouseVal> houseVal, HousePos targetPos) {
  // The house itself is left out of the check, so it may overlap its old cells: a two-cell house
  // at (0, 0) can move to (0, 1).
  if (!Fits(*houseVal->Const(), targetPos, houseVal)) return false;
  Audio::PlayOneShot("build");
  if (const Handle<Node> model = FindModel(*houseVal)) model->SetLocalPosition(LocalPosition(targetPos));
  houseVal->pos = targetPos;
  PopEffect("fx-build", *houseVal->Const(), targetPos);
  EndPlacing();
  return true;
}

// With `removeData` the field may refuse, and then model and data both stay. People and workers
// are let go before the field drops the house they belong to.
bool FieldManager::RemoveHouse(int houseUID, bool removeData, bool popEffect) {
  const Ref<HouseVal> house = field().GetHouseVal(houseUID);
  if (removeData) {
    if (!field().IsRemovableHouse(house)) return false;
    SharedControl::Instance->RemoveAllPeopleInHouse(house);
    for (const auto& worker : house->arbeitPlayer.playerList()) SharedControl::Instance->UnlinkWorker(worker);
    field().RemoveHouse(house);
  }
  Audio::PlayOneShot("destroy");
  if (const Handle<Node> model = FindModel(*house)) model->DestroyNow();
  if (popEffect) PopEffect("fx-remove", *house->Const(), house->pos);
  EndPlacing();
  OnBuildingChange.Raise();
  return true;
}

void FieldManager::EndPlacing() {
  field().UpdateHouseSideBonus();
  TycoonState::Instance->selectedPos = HousePos::NoPosition();
}

// Goes by uid and not by place, so a house is found even while its model and its data disagree on
// the position. Children without a HouseExteriorComp are passed over.
Handle<Node> FieldManager::FindModel(const HouseVal& house) const {
  for (const Handle<Node> model : houseAnchor->Children()) {
    const Handle<HouseExteriorComp> exterior = model->GetComponent<HouseExteriorComp>();
    if (exterior && exterior->houseVal->uid == house.uid) return model;
  }
  return nullptr;
}

void FieldManager::PopEffect(const std::string& kind, const House& row, HousePos pos) const {
  // The number of cells ends the effect's name: "fx-build" for a two-cell house becomes
  // "fx-build2".
  const Handle<Node> effect = ObjectDictionary::GetObject<Node>(kind + (IsTwoCell(row) ? "2" : "1"));
  Instantiate(effect, GetNode(), [&](Node& copy) { copy.SetWorldPosition(GetHouseWorldPos(pos)); });
}

bool FieldManager::IsEmpltySlot(HousePos pos, const Ref<HouseVal>& checkExceptHouse) const {
  const FieldSize& size = field().fieldSize;
  // Columns run to both sides of 0 and rows only forward, all ends included. With left 2, right 1
  // and forward 3, x goes from -2 to 1 and y from 0 to 3, which makes 16 cells.
  if (pos.x < -size.left || pos.x > size.right || pos.y < 0 || pos.y > size.forward) return false;
  return std::ranges::none_of(
      field().houseDatas, [&](const Ref<HouseVal>& house) { return house != checkExceptHouse && Covers(*house, pos); });
}

bool FieldManager::Fits(const House& row, HousePos pos, const Ref<HouseVal>& except) const {
  return IsEmpltySlot(pos, except) && (!IsTwoCell(row) || IsEmpltySlot(pos.Offset(0, 1), except));
}

// `housePos` is emptied and refilled in step with the result, so one index fits both lists.
// Without a selected house each cell is tested as for a one-cell house.
std::vector<Vec3> FieldManager::GetNoHouseAllPosition(std::vector<HousePos>& housePos, const House* selectedHouse,
                                                      const Ref<HouseVal>& checkExceptExtraSizeHouse) const {
  const Ref<HouseVal>& moved = checkExceptExtraSizeHouse;
  const FieldSize& size = field().fieldSize;
  std::vector<Vec3> positions;
  housePos.clear();
  for (HousePos cell; cell.y <= size.forward; ++cell.y) {
    for (cell.x = -size.left; cell.x <= size.right; ++cell.x) {
      const bool isFree = selectedHouse ? Fits(*selectedHouse, cell, moved) : IsEmpltySlot(cell, moved);
      // The moved house doesn't block itself, so its present cell would count as free; it is left
      // out because moving there changes nothing.
      if (!isFree || (moved && moved->pos == cell)) continue;
      housePos.push_back(cell);
      positions.push_back(GetHouseWorldPos(cell));
    }
  }
  return positions;
}

int FieldManager::GetNoHousePositionCount(const House* selectedHouse,
                                          const Ref<HouseVal>& checkExceptExtraSizeHouse) const {
  std::vector<HousePos> cells;
  return static_cast<int>(GetNoHouseAllPosition(cells, selectedHouse, checkExceptExtraSizeHouse).size());
}

std::vector<Vec3> FieldManager::GetAroundHousePosition(const House* house, HousePos pos, std::vector<int>& bonusEffect,
                                                       const Ref<HouseVal>& exceptHouse) const {
  std::vector<Vec3> positions = {GetHouseWorldPos(pos)};
  bonusEffect = {0};
  for (const Ref<HouseVal>& other : field().houseDatas) {
    const House* row = other->Const();
    // Skips a house already standing on this very cell, and the excepted one, such as a house that
    // is on the move.
    if (other->pos == pos || other == exceptHouse) continue;
    if (!Field::IsNearPos(pos, other->pos, house->houseAreaType, row->houseAreaType)) continue;
    positions.push_back(GetHouseWorldPos(other));
    bonusEffect.front() += TruncateToInt(house->GetSideBonusEffectWith(row));
    bonusEffect.push_back(TruncateToInt(row->GetSideBonusEffectWith(house)));
  }
  return positions;
}

std::vector<Vec3> FieldManager::GetHouseAllPosition() const {
  std::vector<Vec3> positions;
  for (const Ref<HouseVal>& house : field().houseDatas) positions.push_back(GetHouseWorldPos(house));
  return positions;
}

Vec3 FieldManager::GetHousePosition(int uid) const {
  const Ref<HouseVal> house = field().GetHouseVal(uid);
  // An unknown uid falls back to the anchor's own place.
  return house ? GetHouseWorldPos(house) : houseAnchor->WorldPosition();
}

// The order has to match Side, as callers pick by it. The side buttons stand one column outside
// the town: with left 2 the first is at x -3.
std::vector<Vec3> FieldManager::GetExpandBtnPos() const {
  constexpr Vec3 kPastTheWall(0, 0, 2);
  const FieldSize& size = field().fieldSize;
  return {GetHouseWorldPos(HousePos{-size.left - 1, 0}), GetHouseWorldPos(HousePos{size.right + 1, 0}),
          houseAnchor->LocalToWorld(LocalPosition({0, size.forward + 1}) + kPastTheWall)};
}

// With tiles of 4 by 5, cell (-2, 3) lies at (-8, 15). Since LocalPosition asks this virtual
// method, an override shifts models, effects and buttons together.
Vec2 FieldManager::HousePoint(HousePos pos) const {
  return Vec2(pos.x, pos.y) * Vec2(fieldTileSize.tileWidth, fieldTileSize.tileHeight);
}

Vec3 FieldManager::LocalPosition(HousePos pos) const {
  const Vec2 point = HousePoint(pos);
  return {point.x, 0, point.y};
}

void HouseExteriorComp::OnEnabled() {
  TouchHandler::OnTouchObject.AddListener(this, &HouseExteriorComp::OnTouchObject);
}

void HouseExteriorComp::OnDisabled() { TouchHandler::OnTouchObject.RemoveListenersOf(this); }

void HouseExteriorComp::OnTouchObject(Handle<Node> touched) {
  // The touch event reaches every enabled house model, so each one reacts to its own node only.
  if (touched == Handle<Node>(GetNode())) FieldManager::OnHouseSelected.Raise(houseVal);
}

}  // namespace VellPackage::Tycoon
