#pragma once

#include "screens/matchday/Fixture.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/tweens/MenuWithAnimator.h"

// The screens that present a match, one for each kind. Each sends "READY" when the user takes it.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class League;
class UIMatchTeamSlot;
class UITeamDiff;

// What the screens of one fixed opponent share: each holds the match that it offers, from its opening until the user
// is ready. `Kind` is the kind of menu.
template <class Kind>
class FixtureMenu : public Kind {
 public:
  static void Describe(TypeBuilder<FixtureMenu>& type);

  void OnButtonReady() { fixture.Accept(); }
  void OnButtonShowDetail() { fixture.Compare(); }

  Fixture fixture;  // Set as the screen opens.

  // The semi-final has texts of its own in their place.
  Handle<Label> rewardText, expertRatingText;
  Handle<UIMatchTeamSlot> homeTeamSlot, awayTeamSlot;  // Optional, as are the bars.
  Handle<Node> powBarTrans, ctrBarTrans, agiBarTrans;

 protected:
  void ShowFixture(const std::string& reward) { ShowFixture(reward, *rewardText, *expertRatingText); }
  void ShowFixture(const std::string& reward, Label& rewardLabel, Label& forecastLabel);
};

class MenuMatchRegularInfo : public MenuOf<MenuMatchRegularInfo, FixtureMenu<ImmediateMenu>>,
                             public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuMatchRegularInfo>& type);

  void Opening() override;
  void OnBackEvent() override;

  Handle<UITeamDiff> teamDiff;
  Handle<Node> regularReward;
  Handle<Label> regularRewardText;
};

class MenuMatchSuddenInfo : public MenuOf<MenuMatchSuddenInfo, FixtureMenu<ImmediateMenu>> {
 public:
  static void Describe(TypeBuilder<MenuMatchSuddenInfo>& type);

  void Opening() override;

  Handle<UIMatchTeamSlot> teamSlot;
};

class MenuMatchPlayoffSemiFinal : public MenuOf<MenuMatchPlayoffSemiFinal, FixtureMenu<ImmediateMenu>> {
 public:
  static void Describe(TypeBuilder<MenuMatchPlayoffSemiFinal>& type);

  void Opening() override;

  std::vector<Handle<UIMatchTeamSlot>> slots;  // The two pairs, side by side.
  Handle<Label> tReward, tExpertRate;
  Handle<Node> statTableRect;  // Moves under the user's pair.

  Ref<League> league;
  int myTeamIndex = -1, oppIndex = 0;  // Among the semi-finalists.
};

class MenuMatchPlayoffFinal : public MenuOf<MenuMatchPlayoffFinal, FixtureMenu<AnimatedMenu>> {
 public:
  void Opening() override;

  Ref<League> league;
  int myTeamIndex = -1;  // Among the finalists.
};

// Today's offers of a friendly.
class MenuMatchFriendInfo : public MenuImmediatly<MenuMatchFriendInfo>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuMatchFriendInfo>& type);

  void Opening() override;
  void OnButtonExit();
  void OnBackEvent() override { OnButtonExit(); }

  Handle<UIMatchTeamSlot> teamPrefab;
  UIElementList teamList;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
