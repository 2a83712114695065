/*
 * Lets the player pick a save slot on the title scene and continue with it. MenuSelectSaveSlot
 * lays the flags over points in the scene and keeps the choice in the shared selectSlotNum;
 * MenuSelectSaveContinue reads it to show either the career or the unlock conditions. Confirming
 * loads the career, tells any load notice and then sends the event that moves the state machine
 * on.
 */
#include "screens/start/SaveSlotMenus.h"

#include "club/career/GameCoreState.h"
#include "club/career/saves/SaveSlotData.h"
#include "club/tables/Team.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/start/MenuStartScreen.h"
#include "town/SharedControl.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr const char* kContinueMenu = "MenuSelectSaveContinue";

// The format needs six places, a label and a number in turn for wins, seasons and championships.
// Both the totals and the unlock conditions use it, so their order stays the same.
std::string FormatTotals(const std::string& format, int wins, int seasons, int championships) {
  return Format(format, Localization::Get("winCount"), wins, Localization::Get("seasonCount"), seasons,
                Localization::Get("seasonWin"), championships);
}

// Days are counted from 1 once a career is saved, so 0 means that none has been.
bool IsEmptySlot(int slotNum) { return SaveSlotData::Instance->slot.at(slotNum).teamActiveDays == 0; }

// Meant for the optional fields, which may be unset.
void ShowIfPresent(Handle<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

std::string FormatDays(const std::string& format, int slotNum) {
  return Format(format, SaveSlotData::Instance->slot.at(slotNum).teamActiveDays, Localization::Get("day"));
}

}  // namespace

void MenuSelectSaveSlot::Describe(TypeBuilder<MenuSelectSaveSlot>& type) {
  using T = MenuSelectSaveSlot;
  type.Base<MenuWithTween>();
  type.Fields<&T::mainCam, &T::uiCam, &T::target, &T::uiTarget, &T::uiFlagTarget, &T::selectedSlot, &T::offset,
              &T::totalRecordText>();
}

void MenuSelectSaveSlot::OnEnabled() {
  // The selection outlives the menu's visits, so an old one is dropped before anything can read
  // it.
  selectSlotNum = kNoSlot;
  PlaceFlags();
}

// Takes each scene point to the screen through the main camera and back into the world through the
// UI camera. The lists run in parallel, so uiTarget and uiFlagTarget need an entry for each
// target.
void MenuSelectSaveSlot::PlaceFlags() {
  for (size_t i = 0; i < target.size(); ++i) {
    Vec3 place = uiCam->ScreenToWorld(mainCam->WorldToScreen(target[i]->WorldPosition()));
    // Flattened before the offset is added, so a depth in the offset still reaches the flag.
    place.z = 0;
    uiTarget.at(i)->SetWorldPosition(place);
    uiFlagTarget.at(i)->SetWorldPosition(place + offset);
  }
}

void MenuSelectSaveSlot::Opening() {
  MenuWithTween::Opening();
  for (const Handle<Node> flag : uiFlagTarget) flag->GetComponent<SelectFlagSlot>()->Init();
  const SaveSlotData& slots = *SaveSlotData::Instance;
  totalRecordText->SetText(FormatTotals("{0} : {1}\n{2} : {3}\n{4} : {5}", slots.totalWinCount,
                                        slots.totalSeasonCompleteCount, slots.totalSeasonWinCount));
  // Hidden before the preselection below, which may show it again.
  selectedSlot->SetActive(false);
  // Only the first opening preselects the slot used last; later ones start with none.
  if (std::exchange(isFirst, false)) SelectSlot(slots.lastSelected);
}

// A negative number clears the choice: the marker is hidden and the continue menu closed. The
// number is stored first because Refresh reads it from there, not from an argument.
void MenuSelectSaveSlot::SelectSlot(int slotNum) {
  selectSlotNum = slotNum;
  selectedSlot->SetActive(slotNum >= 0);
  if (slotNum < 0) return MenuManager::Instance->CloseMenu(kContinueMenu);
  selectedSlot->SetParent(uiTarget.at(slotNum), false);
  selectedSlot->SetAnchoredPosition(Vec2(0));
  // Refreshed explicitly, so that a menu that is already open also turns to the new slot.
  MenuManager::Instance->OpenMenu<MenuSelectSaveContinue>(kContinueMenu)->Refresh();
}

void SelectFlagSlot::Describe(TypeBuilder<SelectFlagSlot>& type) {
  using T = SelectFlagSlot;
  type.Base<Component>();
  type.Fields<&T::saveslotUI, &T::slotNum, &T::bgImage, &T::teamLogo, &T::lockMark, &T::infoObj, &T::teamShortText,
              &T::dayText>();
  type.OptionalFields<&T::daysRow, &T::emptyMark>();
  type.Methods<&T::OnButtonSelect>();
}

// A locked slot is greyed and returns early, so its logo and texts keep their former content while
// the logo and info are hidden.
void SelectFlagSlot::Init() {
  const bool isOpen = SharedControl::IsAvailableSlot(slotNum);
  for (const Handle<Image> image : bgImage) image->SetColor(isOpen ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1});
  teamLogo->SetActive(isOpen);
  infoObj->SetActive(isOpen);
  lockMark->SetActive(!isOpen);
  if (!isOpen) return;
  // The logo follows the team stored in the save, which need not have the slot's own number.
  teamLogo->SetSprite(Team::list.at(SaveSlotData::Instance->GetTeamNum(slotNum))->teamLogo);
  teamShortText->SetLiteralText(SaveSlotData::Instance->GetTeamShortName(slotNum));
  dayText->SetText(FormatDays("{0}<size=70%>{1}</size>", slotNum));
  ShowIfPresent(daysRow, !IsEmptySlot(slotNum));
  ShowIfPresent(emptyMark, IsEmptySlot(slotNum));
}

void MenuSelectSaveContinue::Describe(TypeBuilder<MenuSelectSaveContinue>& type) {
  using T = MenuSelectSaveContinue;
  type.Base<MenuWithTween>();
  type.Fields<&T::stateTab, &T::teamLogo, &T::nameAndDayText, &T::unlockedConditionText>();
  type.OptionalFields<&T::emptyNote>();
  type.Methods<&T::OnButtonSelect>();
}

void MenuSelectSaveContinue::Opening() {
  MenuWithTween::Opening();
  Refresh();
}

void MenuSelectSaveContinue::Refresh() {
  const int slotNum = MenuSelectSaveSlot::selectSlotNum;
  // Closes itself when opened with nothing selected, since the lookups below need a valid index.
  if (slotNum < 0) return CloseMenu();
  // Unlock conditions come from the team at the slot's own index, unlike the logo of an open slot.
  const Team& team = *Team::list.at(slotNum);
  const bool isOpen = SharedControl::IsAvailableSlot(slotNum);
  stateTab.Select(isOpen ? 0 : 1);
  if (isOpen) {
    teamLogo->SetSprite(Team::list.at(SaveSlotData::Instance->GetTeamNum(slotNum))->teamLogo);
    // Only the name goes through Literal; the days part carries a size tag that the label has to
    // interpret.
    nameAndDayText->SetText(nameAndDayText->Literal(SaveSlotData::Instance->GetTeamFullName(slotNum)) +
                            FormatDays(" / {0}<size=80%>{1}</size>", slotNum));
    ShowIfPresent(emptyNote, IsEmptySlot(slotNum));
  } else {
    const Team::UnlockCond& needed = team.unlockCond;
    unlockedConditionText->SetText(FormatTotals("{0} : {1} / {2} : {3} / {4} : {5} ", needed.winCount,
                                                needed.seasonCompleteCount, needed.seasonWinCount));
  }
}

void MenuSelectSaveContinue::OnButtonSelect() {
  const int slotNum = MenuSelectSaveSlot::selectSlotNum;
  // Ignores a press while the menu is not open, without a selection or on a locked slot.
  if (!IsOpen() || slotNum < 0 || !SharedControl::IsAvailableSlot(slotNum)) return;
  // LoadUserData takes no slot, so the choice is recorded before the call.
  SaveSlotData::Instance->lastSelected = slotNum;
  GameCoreState::Instance->LoadUserData();
  // SELECT waits until a notice about the load has been answered, and goes out at once if there is
  // none.
  TellLoadNotice([] { FsmEntity::SendEvent("SELECT"); });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
