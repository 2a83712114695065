#pragma once

#include "club/tables/GameCond.h"
#include "engine/scene/Component.h"
#include "screens/comparison/ClubLabels.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Team;
class TeamVal;

// A club's card, alone or as the offer of a friendly. Every widget is optional.
class UIMatchTeamSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIMatchTeamSlot>& type);
  // The club's place among today's offers, from 1; 0 when it makes none.
  static int GetFriendlyRank(const std::string& id);

  void Init(const GameWithTeamCond& offer);
  void Init(const std::string& teamID) { Init(GameWithTeamCond{teamID, {}}); }
  void UpdateUI();

  // Takes the offer.
  void OnButtonSelect();
  void OnButtonShowDiff();

  Handle<Label> teamShortNameText, teamFullNameText, rankText, relativeStatText, expertRatingText;
  Handle<Label> winRewardText, losePanaltyText;
  Handle<Image> teamLogo, bgImg;
  Handle<Node> myMark;

 private:
  bool HasOffer() const { return static_cast<bool>(gameCond.cond.winReward); }
  void ShowStanding() const;
  void ShowForecast() const;
  void ShowStakes() const;

  GameWithTeamCond gameCond;
  const Team* team = nullptr;
  Ref<TeamVal> teamVal;
  int friendlyType = 0;
};

// Gives each card the club at its index.
void ShowClubs(const std::vector<Handle<UIMatchTeamSlot>>& cards, const std::vector<std::string>& ids);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
