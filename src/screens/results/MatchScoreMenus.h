#pragma once

#include "screens/broadcast/ScoreboardMenu.h"
#include "ui/menu/tweens/MenuWithAnimator.h"
#include "ui/tabs/TabKinds.h"

// The screens that tell how a match ended.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class TimelineComp;

// The final score, above the pages of the result.
class MenuMatchResultTop : public MenuOf<MenuMatchResultTop, ScoreboardMenu> {
 public:
  static void Describe(TypeBuilder<MenuMatchResultTop>& type);

  void Opening() override;

  Handle<Node> homeIsMy, awayIsMy;
};

// A match forfeited for lack of players.
class MenuMatchResultNotEnoughPlayer : public MenuOf<MenuMatchResultNotEnoughPlayer, ScoreboardMenu> {
 public:
  static void Describe(TypeBuilder<MenuMatchResultNotEnoughPlayer>& type);

  void Opening() override;

  TabSelectValue stateTab;  // The user's side: 0 home, 1 away.
};

// A match that was played automatically.
class MenuMatchAutoPlayReport : public MenuWithTween<MenuMatchAutoPlayReport> {
 public:
  static void Describe(TypeBuilder<MenuMatchAutoPlayReport>& type);

  void Opening() override;

  Handle<Label> homeTeamScoreText, awayTeamScoreText, resultText;
  Handle<Image> homeMark, awayMark;
};

// Four players celebrate a win.
class MenuMatchWin : public MenuWithAnimator<MenuMatchWin> {
 public:
  static void Describe(TypeBuilder<MenuMatchWin>& type);

  void Opening() override;

  Handle<TimelineComp> animTimeline;
  Handle<Image> teamLogo;
  Handle<Label> scoreText;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
