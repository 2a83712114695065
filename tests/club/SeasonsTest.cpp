/*
 * Plays a career over several seasons and checks it at the end of each day. The live career is
 * tested for broken or doubled references, saved, compared with its file and loaded again, so the
 * next day is played on the loaded career and a loss in saving would show in later play. Beside
 * that, a listener works out the score of each game from the broadcast lines and compares it with
 * the game's own scoreboards.
 */
#include <set>

#include "club/Lists.h"
#include "core/local/Localization.h"
#include "core/save/FileManager.h"
#include "engine/base/Strings.h"
#include "tests/club/CareerFixture.h"
#include "tests/drive/career/Manager.h"

namespace drive::Career {
namespace {

template <class List>
void ExpectUniqueUids(const List& records) {
  // The insert reports false for a uid already in the set, so the second of two equal records is
  // the one named.
  std::set<int> uids;
  for (const auto& record : records) EXPECT_TRUE(uids.insert(record->uid).second) << record->uid;
}

void ExpectSoundLineUp(const TeamVal& team) {
  std::vector<int> places = team.defense;
  places.push_back(team.pitcher);
  for (const auto& bench : {team.DH, team.DP}) places.insert(places.end(), bench.begin(), bench.end());
  // Empty places all hold the same mark and would count as doubles, so they go before the sizes
  // are compared.
  std::erase(places, TeamVal::kNoPlayer);
  EXPECT_EQ(std::set(places.begin(), places.end()).size(), places.size()) << "a player is in two places";
  // The batting order joins after the check for doubles, because a batter normally holds a place
  // in the field as well. From here on the list serves to show that each uid leads to a player.
  places.insert(places.end(), team.batting.begin(), team.batting.end());
  for (int uid : places) EXPECT_TRUE(team.GetPlayerFromUID(uid)) << uid;
  for (const Ref<Player>& player : team.allPlayer) EXPECT_TRUE(team.GetPlayerFromUID(player->uid) == player);
}

void ExpectSound(const UserData& career) {
  // Pools and clubs go into one list, so a player who is in two of them at once is caught, not
  // just one listed twice in the same place.
  PlayerList everyone;
  for (const PlayerList& pool : {career.retiredPlayers, career.entryPlayer, career.faPlayer}) {
    everyone.insert(everyone.end(), pool.begin(), pool.end());
  }
  for (const Ref<TeamVal>& team : career.teamDatas) {
    everyone.insert(everyone.end(), team->allPlayer.begin(), team->allPlayer.end());
    ExpectSoundLineUp(*team);
  }
  ExpectUniqueUids(everyone);
  ExpectUniqueUids(*career.peoples);
  ExpectUniqueUids(career.field->houseDatas);
}

// Equal streams mean equal values and equal sharing.
void ExpectFileEqualsMemory() {
  // Needs a save just before it, as the file is compared with the career in memory.
  const auto loaded = FileManager::ReadFileBodyFromPath<UserData>(FileManager::InternalPath() + "/userData.bytes");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(FileManager::ToByteArray(loaded) == FileManager::ToByteArray(UserData::Instance));
  ExpectSound(*loaded);
}

// Keeps its own score from nothing but the lines' texts.
class Listener {
 public:
  // A line without a player opens a half inning: the bases are emptied and a new box begins on
  // that side. One must come before the first batter, since the runs are added to the last box.
  void Hear(const BroadcastMsg& line) {
    if (line.playerUID == 0) {
      runners = 0;
      boards[line.topBottom].push_back(0);
    } else if (line.msg != BroadcastMsg::kCalledGame && !line.msg.ends_with(Localization::Get("sa_f_o") + "</color>")) {
      const auto says = [&](const char* key) { return line.msg.ends_with(Localization::Get(key)); };
      const int bases = says("sa_h_hr") ? 4 : says("sa_h_3b") ? 3 : says("sa_h_2b") ? 2 : 1;
      // The batter enters as bit 0 and all move up together; bits from 4 on are home. With runners
      // on first and third, 0b1010, a double gives 0b1011 << 2 = 0b101100: one run, and 0b1100
      // stays on the bases.
      runners = (runners | 1) << bases;
      boards[line.topBottom].back() += std::popcount(runners >> 4);
      runners &= 0b1110;
    }
  }

  void ExpectSameScore() {
    // Taking the board out with exchange leaves it empty for the next game.
    EXPECT_EQ(std::exchange(boards[PlayState::kTop], {}), PlayState::Instance->scoreboardAwayTeam);
    EXPECT_EQ(std::exchange(boards[PlayState::kBottom], {}), PlayState::Instance->scoreboardHomeTeam);
  }

 private:
  std::vector<int> boards[2];
  unsigned runners = 0;  // Bit n is base n.
};

using SeasonsTest = CareerFixture;

TEST_F(SeasonsTest, AManagedCareerStaysSoundOverSeveralSeasons) {
  Manager manager(Manager::Style::RunsTheClub);
  Listener listener;
  manager.broadcast->onBroadcastEvent.AddListener(nullptr, [&](const BroadcastMsg& line) { listener.Hear(line); });
  manager.afterLastOut = [&] { listener.ExpectSameScore(); };
  // The load comes last, so the file is first compared with the very career that it was written
  // from.
  manager.afterDay = [] {
    ExpectSound(Saved());
    GameCoreState::Instance->SaveUserData();
    ExpectFileEqualsMemory();
    GameCoreState::Instance->LoadUserData();
  };

  manager.PlaySeason();
  ASSERT_EQ(CurrentLeague().stageNum, 1);
  EXPECT_GT(Saved().field->houseDatas.size(), 2u);

  // The game number may be 0 before the first game, so one game is given up before it is looked
  // at; the loop ends when the number is back at 0.
  do manager.GiveUpGame();
  while (CurrentLeague().currentGameNum > 0);
  EXPECT_EQ(TycoonStateSB::matchEndBranchType, "FAILED_PLAYOFF");
  EXPECT_EQ(CurrentLeague().tryNum, 1);

  for (int season = 0; season < 3; ++season) manager.PlaySeason();
  EXPECT_GE(CurrentLeague().stageNum, 3);
  EXPECT_FALSE(Saved().retiredPlayers.empty());
  // The people in the town are as many as the club's players, so nobody who left over the seasons
  // is still in the list.
  EXPECT_EQ(Saved().peoples->size(), MyTeam().allPlayer.size());
  // Without a single run the comparisons of the score would have compared nothing but zeros.
  EXPECT_GT(manager.runsScored, 0);
}

}  // namespace
}  // namespace drive::Career
