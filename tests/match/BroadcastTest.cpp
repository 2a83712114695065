/*
 * Checks how results, scores and pitches become base running, commentary and match flow. The
 * fixture starts a friendly and collects the text of the broadcast's messages; `Resume` hands the
 * broadcast a stadium result and runs it for three seconds, after which a test reads the lines,
 * the records and the flow event. The table tests write the shared match state themselves and call
 * the rule directly, so each row sets what its rule reads.
 */
#include "match/broadcast/AtBatDecision.h"
#include "match/broadcast/BroadcastManager.h"
#include "match/broadcast/StadiumCues.h"
#include "tests/club/CareerFixture.h"

namespace drive::Career {
namespace {

// A friendly, in which the user's club bats first.
class BroadcastTest : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    SetUpMatch(GameType::Friendly);
    broadcast = Node::Create("broadcast")->AddComponent<BroadcastManager>();
    broadcast->onBroadcastEvent.AddListener(nullptr, [this](const BroadcastMsg& line) { lines.push_back(line.msg); });
  }

  // The broadcast takes up the result of an at-bat in the stadium.
  void Resume(int result, int hitKind = HitKind::kLeft) {
    broadcast->isIntercession = true;
    broadcast->battingType = result;
    broadcast->hitType = hitKind;
    broadcast->StartBroadcastForced();
    test::RunSeconds(3);
  }

  Handle<BroadcastManager> broadcast;
  std::vector<std::string> lines;
};

// Bases are listed from first to third, and 0 is an empty one. Runners move as many bases as the
// hit: on a triple with {5, 0, 7}, both runners score, the batter stands on third and `BaseMove`
// returns 2. A home run counts the batter's own run too, so full bases give 4.
TEST_F(BroadcastTest, RunnersAdvanceByTheHit) {
  constexpr int kBatter = 9;
  const struct {
    Ground::Bases before;
    int hit;
    Ground::Bases after;
    int runs;
  } cases[] = {
      {{0, 0, 7}, 1, {kBatter, 0, 0}, 1}, {{0, 6, 0}, 1, {kBatter, 0, 6}, 0}, {{5, 6, 7}, 2, {0, kBatter, 5}, 2},
      {{5, 0, 7}, 3, {0, 0, kBatter}, 2}, {{5, 6, 7}, 4, {0, 0, 0}, 4},       {{5, 6, 7}, 0, {5, 6, 7}, 0},
  };
  Ground& ground = *Match().groundData;
  ground.batterBoxPlayerUID = kBatter;
  for (const auto& [before, hit, after, runs] : cases) {
    ground.baseRunnerPlayerUID = before;
    EXPECT_EQ(broadcast->BaseMove(hit), runs);
    EXPECT_EQ(ground.baseRunnerPlayerUID, after);
  }
}

TEST_F(BroadcastTest, ATopBatterStrikesOutOnceInEveryFive) {
  Match().GetCurrentBatter()->stats->ctr = 500;
  for (int bag = 0; bag < 3; ++bag) {
    int strikeouts = 0;
    for (int i = 0; i < 5; ++i) strikeouts += AtBatDecision::GetRunning() == AtBat::kStrikeout;
    EXPECT_EQ(strikeouts, 1);
  }
}

// The stadium reports a walk as a single with the hit kind `kWalk`, so the kind alone tells it
// from a real hit. The batter is fetched before `Resume`, which keeps the checks on the one who
// walked even if the next has come up.
TEST_F(BroadcastTest, AWalkFromTheStadiumIsToldAndCountedAndThenComesAChance) {
  const Ref<Player> batter = Match().GetCurrentBatter();
  Resume(AtBat::kSingle, HitKind::kWalk);
  EXPECT_THAT(lines, ElementsAre("", "<color=yellow>#1 " + batter->uName() + "</color> Walk", "chance"));
  EXPECT_EQ(Match().playerRecord.at(batter->uid)->GetRecord(PlayerRecordType::h_bb), 1);
  EXPECT_EQ(Match().playerRecord.at(batter->uid)->GetRecord(PlayerRecordType::h_ab), 0);
  EXPECT_FALSE(broadcast->isIntercession);
}

TEST_F(BroadcastTest, ATenRunLeadOrAWalkOffEndsTheHalfWithoutAChance) {
  FlowProbe flow({"NEXT"});
  SetScore(9, 0);
  Resume(AtBat::kHomeRun);
  EXPECT_EQ(lines.back(), "calledgame");
  EXPECT_EQ(flow.Take(), "NEXT");

  // From 1-1 in the bottom half, one home run puts the home club ahead for good.
  // `ChangeGroundData` follows the new half, so that the sides change with it.
  SetScore(1, 1);
  Match().inning.SetValue(6);
  Match().inningTopBottom.SetValue(PlayState::kBottom);
  Match().ChangeGroundData();
  Resume(AtBat::kHomeRun);
  EXPECT_THAT(lines.back(), testing::EndsWith("Home run"));
  EXPECT_EQ(flow.Take(), "NEXT");
}

TEST_F(BroadcastTest, AMatchEndsByItsInningAndScore) {
  using enum GameType;
  // Innings count from 0, so 6 is the seventh. A home lead after its top ends the match, as the
  // home club need not bat. A tie after the bottom of 8 ends a regular match, but a final goes on.
  constexpr int kTop = PlayState::kTop, kBottom = PlayState::kBottom;
  const struct {
    GameType type;
    int inning, half, away, home;
    const char* event;
  } cases[] = {
      {Regular, 2, kTop, 10, 0, "END"},   {Regular, 5, kBottom, 1, 0, "NEXT"}, {Regular, 6, kTop, 0, 1, "END"},
      {Regular, 6, kTop, 1, 0, "NEXT"},   {Regular, 6, kBottom, 1, 0, "END"},  {Regular, 6, kBottom, 1, 1, "NEXT"},
      {Regular, 8, kBottom, 1, 1, "END"}, {Final, 8, kBottom, 1, 1, "NEXT"},
  };
  FlowProbe flow({"NEXT", "END"});
  Settings().overtimeInning = 9;
  for (const auto& [type, inning, half, away, home, event] : cases) {
    Match().gameType = type;
    Match().inning.SetValue(inning);
    Match().inningTopBottom.SetValue(half);
    SetScore(away, home);
    Rules::NextInning();
    EXPECT_EQ(flow.Take(), event) << inning << " " << half;
  }
}

TEST_F(BroadcastTest, PitchesAddUpToAWalkOrAStrikeout) {
  using namespace PitchResult;
  // A foul counts as a strike up to the second: four fouls leave the at-bat open, and the strike
  // after them ends it.
  const struct {
    std::vector<int> pitches;
    int result;
    const char* banner;
  } cases[] = {
      {{kBall, kStrike, kBall, kBall, kBall}, AtBat::kSingle, "4ball"},
      {{kFoul, kFoul, kFoul, kFoul, kStrike}, AtBat::kStadiumOut, "out"},
      {{kStrike, kDouble}, AtBat::kDouble, "2hit"},
  };
  FlowProbe flow({"RETRY", "END"});
  std::string shown;
  StadiumCues::OnBanner.RemoveAllListener();
  StadiumCues::OnBanner.AddListener(nullptr, [&](const std::string& word) { shown = word; });
  for (const auto& [pitches, result, banner] : cases) {
    Match().AddOutCount(0);
    for (const int& pitch : pitches) {
      Match().hitType = pitch;
      Rules::CheckInGameHitEvent();
      Rules::CheckInGameAgain();
      // The addresses pick out the last pitch, so `pitch` must stay a reference into the vector; a
      // copy would match no element.
      EXPECT_EQ(flow.Take(), &pitch == &pitches.back() ? "END" : "RETRY");
    }
    EXPECT_EQ(broadcast->battingType, result);
    EXPECT_EQ(shown, banner);
  }
}

}  // namespace
}  // namespace drive::Career
