#pragma once

#include "core/events/VellAction.h"
#include "engine/scene/Component.h"
#include "town/field/Field.h"

namespace VellPackage::Tycoon {

class MarkerFieldInfo;

// Shows the town and changes it: the ground is laid from pieces to fit its size, and houses are placed with their
// checks, sounds and effects. Paying is the caller's job.
class FieldManager : public Component {
 public:
  struct FieldInfoLink {
    Handle<MarkerFieldInfo> fieldInfo;
    // How far beyond the wall the camera may go.
    float fieldAlignedAreaMargin = 0, camAlignedAreaMargin = 0;

    static void Describe(TypeBuilder<FieldInfoLink>& type);
  };

  struct FieldTileSize {
    float tileWidth = 0, tileHeight = 0;

    static void Describe(TypeBuilder<FieldTileSize>& type);
  };

  // The pieces of a ring around the town. Their templates stand as they would around a single cell.
  struct FieldMarkup {
    Handle<Node> targetAnchor;
    Handle<Node> bottom, leftBottom, left, leftTop, top, rightTop, right, rightBottom;

    static void Describe(TypeBuilder<FieldMarkup>& type);
  };

  // The ways in which the town can grow.
  enum Side { kLeft, kRight, kForward };

  static void Describe(TypeBuilder<FieldManager>& type);

  // Empty while the player is indoors or at a match.
  static inline Handle<FieldManager> Instance;
  static inline VellAction<> OnFieldAreaChange;
  // After a house was built, removed or upgraded, but not after a move.
  static inline VellAction<> OnBuildingChange;
  static inline VellAction<Ref<HouseVal>> OnHouseSelected;

  // Each answers whether it was done.
  bool BuildHouse(const std::string& houseID, HousePos pos, bool popEffect);
  bool UpgradeHouse(Ref<HouseVal> houseVal, bool popEffect);
  bool MoveHouse(Ref<HouseVal> houseVal, HousePos targetPos);
  // Without `removeData` only the model goes.
  bool RemoveHouse(int houseUID, bool removeData, bool popEffect);

  bool IsEmpltySlot(HousePos pos, const Ref<HouseVal>& checkExceptHouse) const;
  // The free cells where a house fits, row by row. The house that is being moved blocks with its first cell only.
  std::vector<Vec3> GetNoHouseAllPosition(std::vector<HousePos>& housePos, const House* selectedHouse,
                                          const Ref<HouseVal>& checkExceptExtraSizeHouse) const;
  int GetNoHousePositionCount(const House* selectedHouse, const Ref<HouseVal>& checkExceptExtraSizeHouse) const;
  // The cell and then its neighbours, with what each would gain from `house` standing there.
  std::vector<Vec3> GetAroundHousePosition(const House* house, HousePos pos, std::vector<int>& bonusEffect,
                                           const Ref<HouseVal>& exceptHouse) const;

  // Positions are in the world.
  std::vector<Vec3> GetHouseAllPosition() const;
  Vec3 GetHousePosition(int uid) const;
  // The house's model in the town, or null.
  Handle<Node> FindModel(const HouseVal& house) const;
  Vec3 GetHouseWorldPos(int uid) const { return GetHouseWorldPos(field().GetHouseVal(uid)); }
  Vec3 GetHouseWorldPos(const Ref<HouseVal>& houseVal) const { return GetHouseWorldPos(houseVal->pos); }
  Vec3 GetHouseWorldPos(HousePos pos) const { return houseAnchor->LocalToWorld(LocalPosition(pos)); }
  // By Side.
  std::vector<Vec3> GetExpandBtnPos() const;

  virtual void RedrawField();
  virtual void RedrawFieldExceptHouse();
  // In the plane of the house anchor.
  virtual Vec2 HousePoint(HousePos pos) const;
  virtual Cost GetExpandCost(int /*side*/) const { return Cost::Free; }
  virtual void MakeFieldAligndedCollider();
  virtual void RedrawHouse(int index);
  virtual void RedrawHouse(const Ref<HouseVal>& house);
  void RedrawHouse();
  void RedrawFieldContext() { RedrawField(); }
  void RedrawWall();
  void MakeCamAligndedCollider();

  FieldInfoLink fieldInfoLink;
  FieldTileSize fieldTileSize;
  FieldMarkup fieldWallMarkup, fieldFloorMarkup, fieldHillMarkup;
  Handle<Node> fieldWallFrontBlock;
  // For the even and the odd rows.
  std::vector<Handle<Node>> fieldFloorTiles;
  Handle<Node> houseAnchor;
  // Over the world's x and z, between the corners of the wall.
  Rect fieldSizeRect;

 protected:
  static Field& field() { return *Field::Instance; }

  void OnCreated() override { Instance = this; }

 private:
  Vec3 LocalPosition(HousePos pos) const;
  bool Fits(const House& row, HousePos pos, const Ref<HouseVal>& except) const;
  void PopEffect(const std::string& kind, const House& row, HousePos pos) const;
  void EndPlacing();

  void RedrawGround();
  void FitCameraAreas();
  void RedrawFloor();
  void RedrawHill();
  void RedrawOutter(const FieldMarkup& markup, Handle<Node> startBlock, bool saveFieldRect);
  Vec3 RedrawSidesAndBack(const FieldMarkup& markup, Vec3 leftBottomPos, bool saveFieldRect);
  Vec3 RedrawFieldBatch(const FieldMarkup& markup, Vec3 prevPos, Handle<Node> prevBlock, Handle<Node> tileBlock,
                        Handle<Node> endBlock, int size);
  Vec3 RedrawFieldPart(const FieldMarkup& markup, Vec3 prevPos, Handle<Node> source, Handle<Node> target);
  Vec3 StepAlong(const FieldMarkup& markup, Handle<Node> piece) const;
};

// On every house model: turns a tap on it into FieldManager::OnHouseSelected.
class HouseExteriorComp : public Component {
 public:
  Ref<HouseVal> houseVal;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTouchObject(Handle<Node> touched);
};

}  // namespace VellPackage::Tycoon
