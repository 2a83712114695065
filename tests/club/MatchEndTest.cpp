/*
 * Plays season, playoff and friendly games to their end and checks what Rules::MatchEnd leaves
 * behind: points, coins, tiredness, the branch the season takes and the state of the next one. A
 * game is set up, given a score and then ended, in that order, either step by step or through
 * SettleNextGame. Results are read from the saved club and league, and from TycoonStateSB, whose
 * oldSeasonData still holds the finished season after the current league has moved on. The last
 * tests cover the line-ups with which a match can be set up or started.
 */
#include <set>

#include "club/Lists.h"
#include "club/tables/Stage.h"
#include "match/broadcast/AtBat.h"
#include "match/broadcast/AtBatDecision.h"
#include "tests/club/CareerFixture.h"

namespace drive::Career {
namespace {

class MatchEndTest : public CareerFixture {
 protected:
  // A score of 3 to 0 would win, so a loss after this can come only from the flag, which must be
  // set before MatchEnd reads it.
  static void GiveUpWhileAhead() {
    SetUpMatch(NextSeasonGame());
    SetScore(3, 0);
    Match().myTeamIsNotEnoughPlayerLose = true;
    Rules::MatchEnd();
  }
  // Stops at the first game that is not a league game, leaving it unplayed.
  static void WinTheLeagueGames() {
    while (NextSeasonGame() == GameType::Regular) SettleNextGame(1, 0);
  }
};

TEST_F(MatchEndTest, EveryTwoClubsMeetOnceInARound) {
  using Pairing = Rules::Pairing;
  EXPECT_THAT(Rules::GetLeagueMatchTable(1, 6), ElementsAre(Pairing{2, 1}, Pairing{3, 0}, Pairing{4, 5}));
  for (int size : {4, 6, 10}) {
    // A repeated meeting would leave the set too small: six clubs need 6 * 5 / 2 = 15 different
    // pairs from five games. Ordering each pair makes {2, 1} and {1, 2} the same meeting.
    std::set<std::pair<int, int>> meetings;
    for (int game = 0; game < size - 1; ++game) {
      for (const auto& [x, y] : Rules::GetLeagueMatchTable(game, size)) meetings.insert(std::minmax(x, y));
    }
    EXPECT_EQ(std::ssize(meetings), size * (size - 1) / 2);
  }
}

TEST_F(MatchEndTest, TheResultDecidesCountersPointsAndCoins) {
  Settings().regularGameCond = {MakeRef<Reward>(), MakeRef<Reward>()};
  Settings().regularGameCond.winReward->rewardCredit01 = {CostType::Point, 500};
  Settings().regularGameCond.losePanalty->rewardCredit01 = {CostType::Point, 70};
  // At the limit the fans' bonus doubles the reward, so 500 becomes 1000. It does not touch the
  // penalty of 70, which takes the coins below zero.
  const struct {
    int own, other, wins, losses, coins;
  } cases[] = {{5, 3, 1, 0, 1000}, {2, 2, 0, 0, 0}, {0, 1, 0, 1, -70}};
  for (const auto& [own, other, wins, losses, coins] : cases) {
    // The fans' bonus reaches its limit.
    test::Play("coins 0\nfans 900000");
    MyTeam().totalWinCount = MyTeam().leaguePoint = 0;
    SetUpMatch(GameType::Regular);
    // The opponent is known only once the match is set up, so his points are cleared here and not
    // with the user's.
    Match().OppTeam()->leaguePoint = 0;
    SetScore(own, other);
    Rules::MatchEnd();
    EXPECT_EQ(MyTeam().totalWinCount, wins);
    EXPECT_EQ(Match().OppTeam()->totalWinCount, losses);
    EXPECT_EQ(MyTeam().leaguePoint, wins - losses);
    EXPECT_EQ(Match().OppTeam()->leaguePoint, losses - wins);
    EXPECT_EQ(Saved().coin.Value(), coins);
  }
  // One entry for each game in the order played: 2 for the win, 1 for the draw, 0 for the loss.
  EXPECT_THAT(CurrentLeague().winLoseList, ElementsAre(2, 1, 0));
  EXPECT_EQ(Saved().matchScore, 100);
}

TEST_F(MatchEndTest, FriendliesAndForfeitsLeaveThePlayersAlone) {
  // The mark comes before both games, so the later check of condition and abilities covers the
  // friendly as well as the forfeit. A friendly adds to the wins but does not advance the season.
  test::Play("mark\nmatch friendly 4 0");
  Rules::MatchEnd();
  test::Play("expect-figure game = 0\nexpect-figure wins = 1");
  GiveUpWhileAhead();
  test::Play("expect-change condition = 0\nexpect-change abilities = 0\nexpect-figure wins = 1");
  EXPECT_EQ(MyTeam().leaguePoint, -1);
}

TEST_F(MatchEndTest, ABattingPitcherTiresOnceAndAMissingOneIsSkipped) {
  const Ref<Player> pitcher = MyTeam().GetPitcher();
  // The pitcher now stands in two lists, and counting him in both would take the condition off
  // twice.
  MyTeam().batting.back() = pitcher->uid;
  SettleNextGame(1, 0);
  EXPECT_EQ(pitcher->stats->currentCondition, 1000 - Settings().gamePerDecreasesCond);

  // Setting a match up fills an open place, so the pitcher goes missing after it.
  SetUpMatch(NextSeasonGame());
  MyTeam().pitcher = TeamVal::kNoPlayer;
  SetScore(1, 0);
  Rules::MatchEnd();
  // Nine entries for nine batters; the pitcher's place, naming nobody, adds no tenth.
  EXPECT_EQ(TycoonStateSB::Instance->matchEndStatUpResult.size(), 9u);
}

TEST_F(MatchEndTest, GivingUpASemiFinalWhileAheadLosesIt) {
  JumpToStage(1);
  WinTheLeagueGames();
  EXPECT_EQ(TycoonStateSB::matchEndBranchType, "SUCCESS_PLAYOFF");
  GiveUpWhileAhead();
  EXPECT_EQ(TycoonStateSB::matchEndBranchType, "FAILED_PLAYOFF_FINAL");
  // The old season is asked because the league has already gone on to stage 2, which a lost
  // semi-final does not prevent.
  EXPECT_FALSE(Holds(TycoonStateSB::oldSeasonData.league->playoffFinalTeamID, MyTeam().id));
  EXPECT_EQ(CurrentLeague().stageNum, 2);
}

TEST_F(MatchEndTest, TheChampionStartsTheNextYearAndKeepsTheLandHePaidFor) {
  Saved().field->fieldSize = {9, 0, 1};
  SignSponsor("sponsor01");
  WinTheLeagueGames();
  EXPECT_EQ(TycoonStateSB::matchEndBranchType, "SUCCESS_PLAYOFF_FINAL");
  // Read before the final is played, since its end pays both this reward and the stage's own gems.
  const int64_t gems = Saved().gem.Value() + Settings().finalGameCond.winReward->rewardCredit02._cost;
  SettleNextGame(1, 0);

  const FieldSize least = Stage::GetStage(1)->defaultFieldSize;
  EXPECT_EQ(TycoonStateSB::matchEndBranchType, "SUCCESS_PLAYOFF_WIN");
  EXPECT_EQ(Saved().gem.Value(), gems + Stage::GetStage(0)->winRewardGem);
  // Each side grows to the new stage's least size, but the 9 already paid for is larger and stays.
  EXPECT_EQ(Saved().field->fieldSize, (FieldSize{9, least.right, least.forward}));
  EXPECT_EQ(Saved().GetElapsedYear(), 1);
  EXPECT_TRUE(Rules::openNewSeason && Saved().sponsor.empty());

  // One computer club of each of the levels 4, 3 and 2; the others and the user's own club are of level 1.
  std::multiset<int> levels;
  for (const Ref<TeamVal>& club : Saved().teamDatas) levels.insert(club->teamLev);
  EXPECT_THAT((std::array{levels.count(2), levels.count(3), levels.count(4)}), ElementsAre(1u, 1u, 1u));
  EXPECT_EQ(levels.count(1), Saved().teamDatas.size() - 3);
  EXPECT_EQ(MyTeam().teamLev, 1);
}

TEST_F(MatchEndTest, MissedPlayoffsGoByTheTable) {
  JumpToStage(1);
  // The game number is 0 before the first game too, so the loop has to play once before it tests
  // for the new season.
  do SettleNextGame(0, 1);
  while (CurrentLeague().currentGameNum > 0);
  const std::vector<int>& points = TycoonStateSB::oldSeasonData.teamLeagueScore;
  EXPECT_NEAR(points[0], 200, 5);
  EXPECT_NEAR(points[1], 100, 5);
  EXPECT_TRUE(Rules::openRetrySeason);
}

TEST_F(MatchEndTest, AMatchCanBeSetUpWithoutBatters) {
  MyTeam().batting.clear();
  SetUpMatch(GameType::Friendly);
  EXPECT_EQ(Match().groundData->BatterBoxPlayerUID(), 0);
  // Nobody at the plate is out, so that the broadcast goes on to its end.
  EXPECT_EQ(AtBatDecision::GetRunning(), AtBat::kStrikeout);
}

// Start lets no match go with a place that names nobody: one left open, or one of a player whom the club lacks.
TEST_F(MatchEndTest, AMatchStartsOnlyWithEveryPlaceNamingAPlayerOfTheClub) {
  EXPECT_TRUE(Rules::IsAvailableMatchStart());
  // A copy, put back after each row so that one fault is tested at a time. AutoPosition must first
  // mend the spoiled club by itself.
  const TeamVal whole = MyTeam();
  for (const auto& spoil : std::initializer_list<void (*)(TeamVal&)>{
           [](TeamVal& club) { club.defense.at(3) = TeamVal::kNoPlayer; },
           [](TeamVal& club) { club.defense.at(3) = 999999; },
           [](TeamVal& club) { club.batting.at(2) = TeamVal::kNoPlayer; },
           [](TeamVal& club) { club.batting.at(2) = 999999; },
           [](TeamVal& club) { club.batting.pop_back(); },
           [](TeamVal& club) { club.pitcher = 0; },
           [](TeamVal& club) { club.pitcher = TeamVal::kNoPlayer; },
       }) {
    spoil(MyTeam());
    EXPECT_FALSE(Rules::IsAvailableMatchStart());
    MyTeam().AutoPosition();
    EXPECT_TRUE(Rules::IsAvailableMatchStart());
    MyTeam() = whole;
  }
}

}  // namespace
}  // namespace drive::Career
