#pragma once

#include "screens/matchday/Fixture.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/MenuWithAnimator.h"

// The screens that present a match, one for each kind. Each sends "READY" when the user takes it.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIMatchTeamSlot;
class UITeamDiff;

// What the screens of one fixed opponent share. `Kind` is the kind of menu.
template <class Kind>
class FixtureMenu : public Kind {
 public:
  static void Describe(TypeBuilder<FixtureMenu>& type);

  void OnButtonReady() { fixture.Accept(); }
  void OnButtonShowDetail() { fixture.Compare(); }

  Handle<Label> rewardText, expertRatingText;
  Handle<UIMatchTeamSlot> homeTeamSlot, awayTeamSlot;  // Optional, as are the bars.
  Handle<Node> powBarTrans, ctrBarTrans, agiBarTrans;

 protected:
  void ShowFixture(const std::string& reward);

  Fixture fixture;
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
  Handle<Node> statTableRect;                  // Moves under the user's pair.
};

class MenuMatchPlayoffFinal : public MenuOf<MenuMatchPlayoffFinal, FixtureMenu<AnimatedMenu>> {
 public:
  void Opening() override;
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
