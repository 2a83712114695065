#pragma once

#include "screens/building/FieldMenus.h"
#include "screens/building/HouseMarker.h"
#include "screens/building/WorldOverlay.h"

namespace VellPackage::Tycoon {

// The button over a cell where the chosen house could be built.
class UIFieldSlotBuild : public Component {
 public:
  static void Describe(TypeBuilder<UIFieldSlotBuild>& type);

  void OnButtonSelect() { menu->OnButtonSelectHousePos(pos); }

  Handle<MenuFieldHouseFollow> menu;
  HousePos pos;
};

// The button beside the town that expands it that way.
class UIFieldSlotExpand : public Component {
 public:
  static void Describe(TypeBuilder<UIFieldSlotExpand>& type);

  void OnButtonSelect() { menu->OnButtonExpand(side); }

  Handle<MenuFieldHouseFollow> menu;
  int side = 0;
};

// The button over a cell to which the selected house could move.
class UIFieldSlotMove : public Component {
 public:
  static void Describe(TypeBuilder<UIFieldSlotMove>& type);

  void OnButtonSelect() { menu->OnButtonSelectPos(pos); }

  Handle<MenuFieldHouseMove> menu;
  HousePos pos;
};

// The markers over the houses, the expansion buttons and, in build mode, the buttons over the free cells. They are
// made when it is enabled and when the town's extent changes.
class UIFieldHouseFollow : public WorldOverlay {
 public:
  static void Describe(TypeBuilder<UIFieldHouseFollow>& type);

  void Init();
  void UpdateBuildModeUI(bool isBuildMode) { buildPopupAnchor->SetActive(isBuildMode); }

  Handle<UIFieldSlotHouse> housePopupPrefab;
  Handle<UIFieldSlotBuild> houseBuildPrefab;
  Handle<UIFieldSlotExpand> expandPrefab;
  Handle<Node> housePopupAnchor, buildPopupAnchor, expandAnchor;

 protected:
  void DoOnEnable() override;
  void DoOnDisable() override;
  void PlaceMarkers() override;

 private:
  std::vector<Vec3> housePosition, noHousePosition, expandPosition;
  std::vector<HousePos> noHousePos;
  std::vector<Handle<Node>> houseUIRect, buildUIRect, expandUIRect;
  bool isInited = false;
};

// The buttons over the cells to which the selected house could move.
class UIFieldHouseMove : public WorldOverlay {
 public:
  static void Describe(TypeBuilder<UIFieldHouseMove>& type);

  void Init();

  Handle<UIFieldSlotMove> houseMovePrefab;
  Handle<Node> movePopupAnchor;

 protected:
  void DoOnEnable() override;
  void DoOnDisable() override;
  void PlaceMarkers() override;

 private:
  std::vector<HousePos> movePos;
  std::vector<Vec3> movePosition;
  std::vector<Handle<Node>> moveUIRect;
  bool isInited = false;
};

// Marks the chosen cell on the ground, and shows the side bonuses that a house there would get and give.
class UIFieldSelectPos : public WorldOverlay {
 public:
  static void Describe(TypeBuilder<UIFieldSelectPos>& type);

  void UpdatePos();
  void UpdateBonusEffect(const House* house, HousePos pos);

  // Templates of the mark for a house of one cell and of two.
  Handle<Node> positionType1, positionType2;
  Handle<UINewPosInfoSlot> houseBonusPrefab;
  Handle<Node> sideBonusAnchor;

 protected:
  void DoOnEnable() override;
  void DoOnDisable() override;
  void PlaceMarkers() override;

 private:
  void RemoveCellMark();

  Handle<Node> cellMark;
  std::vector<Vec3> housePosition;
  std::vector<Handle<Node>> houseUIRect;
  std::vector<int> bonusEffect;
  bool isInited = false;
};

// Keeps its node with a house, as far as the edges of the screen allow.
class UIBuildSubFollow : public WorldOverlay {
 public:
  void Init(Vec3 pos);

 protected:
  void DoOnEnable() override { trans = GetNode(); }
  void DoOnDisable() override { isInit = false; }
  void PlaceMarkers() override;

 private:
  Vec3 linkedHousePos{0};
  Handle<Node> trans;
  bool isInit = false;
};

// A tutorial's finger, which points at the first training house and then at the way into it.
class UITuSelectHouse : public WorldOverlay {
 public:
  enum Mode { kAtHouse, kAtDetailButton };

  static void Describe(TypeBuilder<UITuSelectHouse>& type);

  static inline Handle<UITuSelectHouse> Instance;

  void ChangeMode(int newMode);

  Handle<Node> fingerRect;

 protected:
  void OnCreated() override { Instance = this; }
  void DoOnEnable() override;
  void PlaceMarkers() override;

 private:
  Handle<Camera> uiCam;
  Vec3 housePos{0};
  Handle<Node> target;
  int mode = kAtHouse;
};

}  // namespace VellPackage::Tycoon
