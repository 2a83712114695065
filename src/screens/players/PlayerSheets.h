#pragma once

#include "club/roster/team/TeamVal.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine
// What the screens about one player have in common.

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The user's players, in the order in which they joined.
const PlayerList& Roster();
// Empty when nobody is selected.
Ref<Player> SelectedPlayer();
// -1 for anyone outside the user's club.
int RosterIndexOf(const Ref<Character>& cha);

// Stores the slider's whole value, and marks the career modified when that is a change.
void StoreWeight(int16_t& weight, Handle<Slider> slider);

// The widgets of a screen that shows a player's records in a scroll view.
class RecordSheet {
 public:
  Handle<Label> recordText;
  Handle<Node> contentsRect;
  float margin = 0;

 protected:
  // Writes the sheet, and after so many frames has `screen` fit the scrolled contents to it.
  void ShowRecords(Component& screen, const Player& player, int frames);

 private:
  Routine ContentsSizeFit(int frames);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
