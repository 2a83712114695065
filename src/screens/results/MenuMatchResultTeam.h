#pragma once

#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the match brought the club: coins, fans, points and its place.
class MenuMatchResultTeam : public MenuWithTween<MenuMatchResultTeam> {
 public:
  static void Describe(TypeBuilder<MenuMatchResultTeam>& type);

  void Opening() override;
  // A video pays the win's coins once more.
  void OnButtonRewardAds();

  Handle<Label> winText, rewardText, fanBonusText, regularRewardText;
  Handle<Label> likeText, dislikeText, sumLikeText, leaguePointText, rankText;
  Handle<Node> rewardMark, loseMark, regularRewardMark, activeReward;
  Handle<Node> leaguePointRow;  // Hidden when the match counts for no points.
  TabSelectValue rewardGet;     // 0 the video's offer, 1 taken.

 private:
  bool HasWon() const;
  void ShowReward();
  void ShowFans();
  void ShowStanding();
  void ShowDoubledReward();

  int relativeScore = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
