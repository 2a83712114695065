#pragma once

#include "club/sponsors/MediaWork.h"
#include "screens/media/MediaPlayerSlots.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"

namespace engine {
class TextureImage;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TimelineComp;

// The tabs of the three activities.
class MenuMediaTop : public MenuImmediatly<MenuMediaTop> {
 public:
  static void Describe(TypeBuilder<MenuMediaTop>& type);

  void Opening() override;
  void OnButtonTab(int n);

  TabGroupValue stateTab;
};

// What the page of every activity has.
class MediaMenu : public ImmediateMenu {
 public:
  static void Describe(TypeBuilder<MediaMenu>& type);

  void OnScrollUpdate() { playerList.HideOffScreenUI(); }

  Handle<MediaPlayerSlot> slotPrafab;
  UIElementList playerList;
  TabSelectValue stateTab;  // Nobody is picked, someone is.

 protected:
  MediaMenu() = default;

  static std::string FansLine(int64_t fans);
  // The fan modal. `onClose` runs however it is left.
  static void ShowVerdict(const std::string& title, const std::string& message, int grade, Action onClose = {});

  void UpdateMarks();
};

// An activity whose players are picked from a list, and then stand in its cut-scene.
class MediaCastMenu : public MediaMenu {
 public:
  static void Describe(TypeBuilder<MediaCastMenu>& type);

  std::vector<Handle<TextureImage>> selectedFace;  // By place.
  Handle<TimelineComp> timeline;

 protected:
  MediaCastMenu() = default;

  // Puts the first candidate into the first place, if all are empty.
  static void Preselect(std::span<Ref<Player>> places, const PlayerList& candidates);
  // The applause, and the redrawing of the players' figures.
  static void Celebrate(Cast cast);

  void ShowCandidates(const PlayerList& candidates);
  void ShowCast(Cast cast);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
