/*
 * Covers the players of a club from hiring to retirement: their rates and growth, their record
 * sheets, the places they take and the jobs, beds and buildings that depend on them. MakePlayer
 * builds a player who belongs to no roster yet; a test adds him through AddPlayer or HireNewPlayer
 * when the club has to know him. The expected numbers rest on the settings and on the clock, which
 * some tests change first. House locks come last and follow what stands on the field.
 */
#include <climits>

#include "club/Lists.h"
#include "club/tables/Const.h"
#include "club/tables/Team.h"
#include "tests/club/CareerFixture.h"

namespace drive::Career {
namespace {

using enum PlayerPositionType;

class RosterTest : public CareerFixture {
 protected:
  // Tired just enough that his real abilities equal the given ones.
  static Ref<Player> MakePlayer(PlayerPositionType position, int power, int control) {
    const auto player = MakeRef<Player>(PlayerGradeType::N, position, Saved().teamNum, false);
    player->stats->pow = power;
    player->stats->ctr = control;
    player->stats->currentCondition = 910;
    return player;
  }
};

TEST_F(RosterTest, RatesWeighTheBatterAgainstTheBattery) {
  // One ability of 60 gives three rates: 61 for a designated hitter, 27 for a pitcher at the
  // plate, and 68 for a shortstop when a left fielder throws. Position therefore counts on both
  // sides.
  const Ref<Player> pitcher = MakePlayer(P, 50, 50), catcher = MakePlayer(C, 0, 40);
  EXPECT_EQ(MakePlayer(DH, 0, 60)->GetHitRate(*pitcher, *catcher, 5, 80, 1), 61);
  EXPECT_EQ(MakePlayer(P, 0, 60)->GetHitRate(*pitcher, *catcher, 5, 80, 1), 27);
  EXPECT_EQ(MakePlayer(SS, 0, 60)->GetHitRate(*MakePlayer(LF, 50, 50), *catcher, 5, 80, 1), 68);
  EXPECT_EQ(MakePlayer(SS, 60, 0)->GetRunRate(*pitcher, 1, 15, 1), 10);
}

TEST_F(RosterTest, ComputerClubsGrowWithTheStage) {
  const Ref<Player> rival = MakePlayer(SS, 10, 0);
  // The growth applies to a player of another club, so he has to leave the user's first. His power
  // of 10 counts as 5 at the start and as 170 in stage 12.
  rival->JoinTeam(1);
  EXPECT_EQ(rival->stats->GetFinalPow(0), 5);
  CurrentLeague().stageNum = 12;
  CurrentLeague().tryNum = 1;
  EXPECT_EQ(rival->stats->GetFinalPow(0), 170);
  EXPECT_EQ(rival->stats->GetFinalPow(1), 150);
}

TEST_F(RosterTest, ExperienceFollowsTheCareerPhase) {
  const Ref<Player> player = MakePlayer(SS, 0, 0);
  player->playStartTick = 1;
  player->stats->peakTick = 400;
  player->stats->retireTick = 1000;
  // He started at tick 1, so the tick is 1 + age. The peak at 400 and the retirement at 1000 set
  // the phases.
  for (const auto& [age, phase] : {std::pair{100, 0}, {250, 1}, {490, 2}, {600, 3}, {800, 4}}) {
    TimeTick::SetTick(1 + age);
    EXPECT_EQ(player->GetPeakState(), phase);
  }
  // The clock still stands in the last phase, where a gain worth 25 levels shrinks to 2.
  player->IncreasePowExp(25 * Settings().statExp);
  EXPECT_EQ(player->stats->powLevel, 2);
}

// A gain, however large, ends in levels and leaves less than one level's worth; one that is no number is not gained.
TEST_F(RosterTest, AnyGainOfExperienceEndsInLevels) {
  const Ref<Player> player = MakePlayer(SS, 0, 0);
  const float perLevel = Settings().statExp;
  // Dividing by this cancels the player's own rate and the bonus of his phase, so exactly 2.5
  // levels arrive: two levels and half of one left over.
  const float perGain = player->stats->rate * Const::GetPeakBonus(player->GetPeakState());
  player->IncreasePowExp(2.5f * perLevel / perGain);
  EXPECT_EQ(player->stats->powLevel, 2);
  EXPECT_NEAR(player->stats->powExp, perLevel / 2, 0.01);
  // The level stops at INT_MAX instead of wrapping to a negative number. The checks inside the
  // loop also fail if the experience itself turns into NaN, since NaN compares false with
  // everything.
  for (const float gain : {1e9f, 1e30f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()}) {
    player->IncreaseChmExp(gain);
    EXPECT_GE(player->stats->chmLevel, 0) << gain;
    EXPECT_GE(player->stats->chmExp, 0) << gain;
    EXPECT_LT(player->stats->chmExp, perLevel) << gain;
  }
  EXPECT_EQ(player->stats->chmLevel, INT_MAX);
}

TEST_F(RosterTest, SheetsDeriveTheirAverages) {
  using enum PlayerRecordType;
  PlayerRecord record;
  // h_h counts singles here: 2 + 1 + 1 = 4 hits in 10 at bats make 0.4, and 2 + 2 + 4 = 8 bases
  // make 0.8. The 18 outs are 6 innings, and the earned run average is taken over seven: 4 * 7 / 6
  // = 4.67.
  record.record = {{h_ab, 10}, {h_h, 2}, {h_2b, 1}, {h_hr, 1}, {p_er, 4}, {p_sip, 18}};
  for (const char* line :
       {"ERA : 4.67\n", "Innings : 6\n", "Total bases : 8\n", "Average : 0.4\n", "Slugging : 0.8\n"}) {
    EXPECT_THAT(record.GetRecordString(true), testing::HasSubstr(line));
  }
}

TEST_F(RosterTest, TheAutomaticLineUpTakesAStarOffTheBenchToBatFourth) {
  const Ref<Player> star = MakePlayer(SS, 200, 200);
  MyTeam().AddPlayer(star, false);
  MyTeam().AutoPosition();
  // Index 4 is place 5, the shortstop's, which is his own position.
  EXPECT_EQ(MyTeam().defense[4], star->uid);
  EXPECT_EQ(MyTeam().batting[3], star->uid);
  EXPECT_TRUE(MyTeam().DH.empty());
  EXPECT_TRUE(Rules::IsAvailableMatchStart());
}

TEST_F(RosterTest, TheTutorialRosterIsOneHireAndOnePlacingShort) {
  Saved().InitTeamPlayerToEntryQueue();
  EXPECT_TRUE(Rules::IsAvailableMatchReadyStep());
  // Hiring alone gives the new man no place, so the match still cannot start until he is put on
  // the entry list.
  Rules::HireNewPlayer(Saved().entryPlayer.at(0));
  EXPECT_FALSE(Rules::IsAvailableMatchStart());
  EXPECT_TRUE(Rules::PlayerToEntryList(Rules::MakeNoGameEnterList().at(0)));
  EXPECT_TRUE(Rules::IsAvailableMatchStart());
}

TEST_F(RosterTest, AHireFromBeforeTheClubWasChosenJoinsThatClub) {
  const Ref<Player> agent = Saved().faPlayer.at(0);
  // The agent was made while another club number was saved; both his number and his uniform have
  // to follow the new one. Clubs count from 0, so club 2 wears the third uniform.
  Saved().teamNum = 2;
  Rules::HireNewPlayer(agent);
  EXPECT_EQ(agent->stats->teamNum, 2);
  EXPECT_EQ(agent->appearance->uniform->itemID, "uniform03");
}

TEST_F(RosterTest, ARetiringPlayerLeavesHisJobAndTheTownAndCanComeBack) {
  const Ref<Player> worker = MyTeam().allPlayer[3];
  const Ref<HouseVal> stand = PlaceHouse("hBurger01", {1, 1});
  // The job is recorded twice, in the house's list and in the player's arbeitHouseID, and
  // retirement has to undo both.
  stand->arbeitPlayer.AddPlayer(worker);
  worker->arbeitHouseID = stand->uid;
  stand->ArbeitStart();
  Rules::RetirementPlayer(worker);
  EXPECT_TRUE(stand->arbeitPlayer.playerList().empty());
  EXPECT_FALSE(People::GetPeopleFromCharId(worker->uid));

  const auto walker = MakeRef<People>(People::kFormerPlayer, 0);
  // Recruiting takes two steps: the walker is first chosen, then brought in from the field. The
  // only retired player is the worker, so it must be he who returns, without his old job.
  Rules::PeopleRecruit(walker, nullptr);
  Rules::RecruitPeopleFromField();
  EXPECT_EQ(walker->charUID, worker->uid);
  EXPECT_EQ(MyTeam().GetPlayerFromUID(worker->uid)->arbeitHouseID, 0);
  EXPECT_TRUE(Saved().retiredPlayers.empty());
}

TEST_F(RosterTest, ARecordYieldsOnlyToABetterOne) {
  Settings().hofMinHr = 10;
  // Exactly 10 is not enough for a minimum of 10, so there is no holder yet and the record reads
  // 0. After 30, a 20 changes nothing and 31 takes over.
  for (const auto& [homeRuns, record] : {std::pair{10, 0}, {30, 30}, {20, 30}, {31, 31}}) {
    // Read anew in each round, as the one before him has retired.
    const Ref<Player> player = MyTeam().allPlayer[0];
    player->record->SetValue(PlayerRecordType::h_hr, homeRuns);
    Rules::RetirementPlayer(player);
    const Ref<HallOfFame::Entity> holder = Saved().hallOfFame->hrPlayer;
    EXPECT_EQ(holder ? holder->record : 0, record);
  }
}

TEST_F(RosterTest, AnActivityWithoutPlayersHasGradeZero) {
  std::array<Ref<Player>, 3> slots;
  EXPECT_EQ(Rules::GetAdEffectGrade(slots, nullptr), 0);
  EXPECT_EQ(Rules::GetTrainingEffectGrade(slots, nullptr), 0);
  // The slots on either side stay null and must be skipped.
  slots[1] = MakePlayer(C, 0, 0);
  slots[1]->stats->chm = 50;
  EXPECT_EQ(Rules::GetPrEffectGrade(slots), 2);
  EXPECT_EQ(Rules::GetTrainingEffectGrade(slots, nullptr), 4);
}

TEST_F(RosterTest, TheTownKeepsItsLobbyAndABedForEveryPlayer) {
  const auto removable = [](const Ref<HouseVal>& house) { return Saved().field->IsRemovableHouse(house); };
  const Ref<HouseVal> lobby = Saved().field->GetHouseGroupList("hLobby").at(0);
  const Ref<HouseVal> room = Saved().field->GetHouseGroupList("hLiving").at(0);
  // One room now holds exactly the present roster, so it cannot go. With a second room either may
  // go, until one more player makes both necessary.
  Settings().capacityPerLivingRoom = static_cast<int>(MyTeam().allPlayer.size());
  EXPECT_FALSE(removable(room));

  const Ref<HouseVal> secondRoom = PlaceHouse("hLiving", {1, 1});
  EXPECT_TRUE(removable(room) && removable(secondRoom));
  Rules::HireNewPlayer(MakePlayer(SS, 0, 0));
  EXPECT_FALSE(removable(room) || removable(secondRoom));
  EXPECT_FALSE(removable(lobby));
}

TEST_F(RosterTest, AHouseLockAsksForTheKindOrForAGradeOfIt) {
  using enum UnlockCondType;
  // The first condition accepts any house of the group; the second asks for grade 1 or better.
  const UnlockCond anyGiftShop{BuildHouse, "hGift", 0}, betterGiftShop{HouseGrade, "hGift", 1};
  EXPECT_FALSE(SharedControl::IsLocked({}));
  EXPECT_FALSE(SharedControl::IsLocked({{None, "", 0}}));
  EXPECT_TRUE(SharedControl::IsLocked({anyGiftShop}));

  const Ref<HouseVal> first = PlaceHouse("hGift01", {1, 0});
  EXPECT_FALSE(SharedControl::IsLocked({anyGiftShop}));
  EXPECT_TRUE(SharedControl::IsLocked({anyGiftShop, betterGiftShop}));
  const Ref<HouseVal> upgraded = PlaceHouse("hGift03", {-1, 0});
  // This form judges the one house given, so the better shop next to it does not open the lock for
  // the first.
  EXPECT_TRUE(Rules::Instance->mIsLockedHouseDependent(first, {betterGiftShop}));
  EXPECT_FALSE(Rules::Instance->mIsLockedHouseDependent(upgraded, {betterGiftShop}));
  // The better shop alone meets both conditions, so the plain one is not needed.
  Saved().field->RemoveHouse(first);
  EXPECT_FALSE(SharedControl::IsLocked({anyGiftShop, betterGiftShop}));
}

}  // namespace
}  // namespace drive::Career
