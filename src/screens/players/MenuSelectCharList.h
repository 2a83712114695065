/*
 * Declares the squad's table and its rows. The table keeps its rows and the sorted players as two
 * parallel lists joined by index, and sorting moves players between rows, not the rows themselves.
 */
#pragma once

#include "club/roster/team/TeamVal.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"

namespace engine {
class Image;
class Label;
class TextureImage;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One row of the squad's table.
class UISelectCharListSlot : public Component {
 public:
  static void Describe(TypeBuilder<UISelectCharListSlot>& type);

  void Init(Ref<Player> shown);
  void UpdateUI();
  void OnButtonSelect();

  Handle<Label> posText, nameText, strText, ctrText, dexText, chmText, cndText, gradeText;
  Handle<TextureImage> faceIconImg;
  Handle<Image> gradeBG;
  Handle<Node> legendMark, retirementMark, entryMark;
  Handle<Node> strExpGauge, ctrExpGauge, agiExpGauge, chmExpGauge;

 private:
  Ref<Player> player;
};

// The squad as a table that sorts by any column.
class MenuSelectCharList : public MenuImmediatly<MenuSelectCharList> {
 public:
  // The values double as indexes into sortTab and sortTabWidth, and those from kPower to kCharm,
  // less kPower, into kAbilities. A new column must keep all of these in step, with kColumnCount
  // last.
  enum Column { kPosition, kName, kPower, kControl, kAgility, kCharm, kCondition, kColumnCount };

  static void Describe(TypeBuilder<MenuSelectCharList>& type);

  void Opening() override;
  void UpdateUI();
  void UpdateList();
  // Equal players keep their roster order in both directions.
  void SortList();
  void OnButtonModeChange();
  void OnButtonSortType(int num);
  void OnScrollUpdate() { charList.HideOffScreenUI(); }

  Handle<UISelectCharListSlot> charPrefab;
  UIElementList charList;
  std::vector<Handle<UISelectCharListSlot>> compList;
  // Refilled from the roster at each sort, so ties fall back to roster order and not to the
  // previous sort.
  PlayerList sortedList;
  std::vector<Handle<Node>> sortTab;
  std::vector<float> sortTabWidth;
  Handle<Node> sortColumn, sortArrowMark;

 private:
  void MarkSortedColumn();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
