#pragma once

#include "core/Prelude.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Stage;

// The season being played: league games, then a semi-final (not at stage 0) and a final. Clubs are named by id.
class League : public Record {
 public:
  // The entries of winLoseList.
  static constexpr uint8_t kLost = 0, kDrawn = 1, kWon = 2;
  // Far more than a season's league games can add up to, so the play-offs decide the final order.
  static constexpr int kPlayoffWinPoints = 100;

  static void Describe(TypeBuilder<League>& type);

  League() = default;
  explicit League(int num);

  const Stage* CurrentStage() const;
  bool HasSemiFinal() const { return stageNum > 0; }
  // How many clubs reach the play-offs, and are promoted.
  int PlayoffClubCount() const;
  // The game days before the play-offs.
  int LeagueGameCount() const;

  // Back to the first game day, with the clubs of the current stage.
  void StartOver();
  // The user's club, then the first other clubs of the table.
  void MakeTeam(int teamNum, int size);
  void RankerToPlayoffSemiFinal();
  // 0 for the pair of the first and fourth seeds, else 1.
  int GetSemiFinalBlock(const std::string& id) const;
  void MakePlayOffFinal(const std::string& team1, const std::string& team2);
  // 0 for first place; -1 when the user's club is not in the league.
  int GetPlayerRank() const;

  int stageNum = 0;
  int tryNum = 0;          // Seasons played at this stage without promotion.
  int currentGameNum = 0;  // The next game day, from 0.
  int playoffGameNum = 0;
  std::vector<std::string> playoffSemiFinalTeamID;
  std::vector<std::string> playoffFinalTeamID;
  std::vector<std::string> teamRank;
  std::vector<std::string> leagueTeam;  // In schedule order; the user's club is first.
  int64_t seasonTotalRevenue = 0;
  std::vector<uint8_t> winLoseList;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
