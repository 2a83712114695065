#pragma once

#include "club/match/GameType.h"
#include "screens/comparison/ClubLabels.h"
#include "ui/menu/tweens/MenuWithTween.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The localised name of a kind of match; both play-off rounds share one.
std::string GameTypeName(GameType type);
// Shows the first `count` of them.
void LightLamps(const std::vector<Handle<Node>>& lamps, int count);

// A screen that opens with the two clubs of the match and their runs. Runs and full names are optional.
class ScoreboardMenu : public TweenedMenu {
 public:
  static void Describe(TypeBuilder<ScoreboardMenu>& type);

  void Opening() override;
  void OnChangeScore();

  Handle<Label> homeScore, homeName, homeFullName;
  Handle<Label> awayScore, awayName, awayFullName;
  Handle<Image> homeMark, awayMark;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
