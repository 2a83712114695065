/*
 * Plays the real stadium scene frame by frame and checks what pitches, swings, catches and calls
 * lead to. The fixture boots the game and enters a friendly; `StepIn` then sets the side at bat
 * and the runners, `Bat` or `Pitch` works the controls through the simulated player, and
 * `AwaitVerdict` runs on until the pitch is decided. Tests read the results from the match state,
 * the field control and the tally of banner words, which are shared by all these steps. The
 * controls depend on the active flow state, so an at-bat is entered before it is played.
 */
#include <map>
#include <set>

#include "club/roster/team/TeamVal.h"
#include "club/tables/Team.h"
#include "core/fsm/FsmEntity.h"
#include "engine/base/numbers/Random.h"
#include "engine/fsm/StateMachine.h"
#include "engine/paint/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/text/Label.h"
#include "engine/text/Label3D.h"
#include "match/broadcast/BroadcastManager.h"
#include "match/broadcast/StadiumCues.h"
#include "match/controls/PitchingControls.h"
#include "match/stadium/BallController.h"
#include "match/stadium/PitchKind.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "match/stadium/PlayerEntityControl.h"
#include "screens/atbat/AtBatOverlays.h"
#include "screens/atbat/AtBatPanels.h"
#include "screens/atbat/StadiumScoreboard.h"
#include "screens/comparison/ClubLabels.h"
#include "tests/club/CareerFixture.h"
#include "tests/drive/career/Ballplayer.h"

namespace drive::Career {
namespace {

using enum PlayerSpecialist;

// The real match scene and flow, with the broadcast kept out of it.
class StadiumTest : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame("start");
    test::Play("career\nmatch friendly\nenter-match");
    // The tally starts once the match has been entered, so banners shown on the way in are not
    // counted.
    StadiumCues::OnBanner.AddListener(&ears, [this](std::string word) { ++calls[word]; });
  }

  static PlayState& Match() { return *PlayState::Instance; }
  static PlayballPlayerControl& Field() { return *PlayballPlayerControl::Instance; }
  static bool IsIn(const char* state) { return FsmEntity::ActiveStateName() == state; }
  static Handle<Collider> Area(const char* tag) { return Scenes::FindWithTag(tag)->GetComponent<Collider>(); }

  // `bases` has a bit for each runner, from first base up.
  void StepIn(bool userBats, int bases = 0, int order = 0) {
    Match().ResetGroundData();
    // Equal flags mean that the home club bats, hence the bottom half. If the user's club is away
    // and the computer bats, both are false, which again gives the bottom.
    Match().inningTopBottom.SetValue(userBats == Match().myTeamIsHome ? PlayState::kBottom : PlayState::kTop);
    Match().ChangeGroundData();
    // The ground is fetched after the half has been set and `ChangeGroundData` called, so that the
    // batter and runners come from the side now at bat.
    Ground& ground = *Match().groundData;
    ground.SetBatterBoxPlayerUID(ground.BatterAt(order));
    for (int base = 0; base < 3; ++base) {
      // The runners are the batters next in the order, so nobody is on base and at the plate at
      // once. With `bases` 0b101 and `order` 0, first base gets batter 1, second stays 0 for
      // empty, and third gets batter 3.
      ground.baseRunnerPlayerUID[base] = bases >> base & 1 ? ground.BatterAt((order + base + 1) % 9) : 0;
    }
    // The players are placed from the uids written above, so this has to follow them and come
    // before the flow enters the at-bat.
    Rules::SetPlayballPlayer();
    FsmEntity::currentFsm->GoToState("atBatEnter");
    player.RunUntilState(userBats ? "atBatBatting" : "atBatChoosePitch");
  }

  // A zero `miss` and a zero `early` make the perfect swing. The pitch is called for here, so the
  // flow must already be waiting for the batter.
  void Bat(Vec2 miss, float early) {
    player.CallForPitch();
    player.FollowPitch(miss, early);
    player.LetGo();
  }

  void Pitch(PlayerSpecialist kind, Vec2 aim, float gauge) {
    // The menu numbers its buttons from `P_fa`, so that kind is button 0 and the others follow by
    // their enum values.
    MenuPitcherReady::Instance->OnButtonSelectPitching(static_cast<int>(kind) - static_cast<int>(P_fa));
    player.Aim(aim);
    player.StopGauge(gauge);
    // Returns when the throw begins, with the ball still on its way; a test that needs the outcome
    // has to run on from here.
    player.RunUntilState("atBatThrow");
  }

  void AwaitVerdict() {
    // Either the same at-bat goes on with another pitch or it is over; a caller that cares which
    // asks `IsIn` afterwards.
    player.RunUntil([] { return IsIn("atBatAgain") || IsIn("atBatOver"); }, "the verdict");
  }

  // The step is the length of a frame in seconds. Tests replace the whole player to see the same
  // play at another frame rate.
  Ballplayer player{1 / 60.f};
  std::map<std::string, int> calls;
  // Owns the banner's listener, which must end with the fixture: the event outlives every test.
  Object ears;
};

// The parameter is the frame rate in frames a second, which picks the rows of the table that a run
// plays.
class ManyAtBatsTest : public StadiumTest, public testing::WithParamInterface<int> {
 protected:
  Vec2 Scatter(float reach) {
    // x is drawn before y, and the seeded results below depend on that order.
    const float x = hand.Range(-reach, reach);
    return {x, hand.Range(-reach, reach)};
  }

  // Long hits and walks are rare for beginners.
  static void TrainClub() {
    for (const Ref<Player>& member : MyTeam().allPlayer) member->stats->powLevel = member->stats->ctrLevel = 200;
  }

  void PlayPitch(bool userBats, bool isWild) {
    if (userBats) {
      // A wild swing strays up to 90 on each axis and 0.2 in time, against 25 and 0.08 for a
      // careful one. The aim is drawn before the timing, and swapping them would change what each
      // seed gives.
      const Vec2 miss = Scatter(isWild ? 90 : 25);
      Bat(miss, hand.Range(-1.f, 1.f) * (isWild ? 0.2f : 0.08f));
    } else {
      const auto kind = static_cast<PlayerSpecialist>(hand.Range(10, 17));
      // A wild pitch has a fixed aim and gauge and draws just its kind, while a careful one also
      // draws two numbers for the aim and one for the gauge. The same seed therefore runs
      // differently in the two modes.
      const Vec2 aim = isWild ? Vec2(200, 0) : Scatter(50);
      Pitch(kind, aim, isWild ? 0.68f : hand.Range(0.5f, 0.8f));
    }
    AwaitVerdict();
  }

  // The hand has a generator of its own, apart from the game's `Random`, so drawing a swing does
  // not use up the game's numbers.
  RandomGenerator hand{7};
};

// Seeded at-bats with the results that their seeds give at each frame rate, which together show every call.
TEST_P(ManyAtBatsTest, EverySeededAtBatEndsInItsResultAndEveryResultOccurs) {
  // A row gives the conditions, the call that must occur at the end and one that must occur along
  // the way, or "" for none. For example, at 60 frames with seed 7 a wild user hears a strike and
  // ends with a triple. Drawing one random number more or fewer during play can change what a seed
  // gives.
  const struct {
    int framesASecond, seed;
    bool userBats, isWild, isTrained;
    const char* ends;
    const char* along;
  } atBats[] = {
      {60, 1, false, false, false, "strikeout", "strike"},
      {60, 1, false, true, false, "strikeout", "ball"},
      {60, 2, false, false, false, "flyout", ""},
      {60, 1, true, false, false, "1hit", ""},
      {60, 2, true, false, false, "2hit", ""},
      {60, 7, true, true, false, "3hit", "strike"},
      {60, 8, true, false, false, "homerun", ""},
      {60, 44, true, true, false, "flyout", "foul"},
      {60, 6, false, true, true, "4ball", "ball"},
      {20, 1, false, false, true, "strikeout", "strike"},
      {20, 3, true, true, true, "flyout", ""},
      {20, 3, true, false, true, "1hit", ""},
      {20, 3, false, false, true, "2hit", ""},
      {20, 2, true, false, true, "3hit", ""},
      {20, 1, true, false, true, "homerun", ""},
      {20, 44, true, true, true, "flyout", "foul"},
      {20, 6, false, true, true, "4ball", "ball"},
  };
  std::set<std::string> seen;
  for (const auto& atBat : atBats) {
    if (atBat.framesASecond != GetParam()) continue;
    // Training lasts for the rest of the test, so the untrained rows of a frame rate have to stand
    // before its trained ones.
    if (atBat.isTrained) TrainClub();
    player = Ballplayer(1.f / GetParam());
    // Both generators start again from the row's seed, so the numbers a row gets do not depend on
    // how many the earlier rows drew.
    Random::Seed(atBat.seed);
    hand = RandomGenerator(atBat.seed);
    calls.clear();
    StepIn(atBat.userBats);
    // The first pitch is played in the loop's initialiser and later ones in its step; the body
    // just waits until the controls are ready again. The loop ends when a verdict closes the
    // at-bat.
    for (PlayPitch(atBat.userBats, atBat.isWild); !IsIn("atBatOver"); PlayPitch(atBat.userBats, atBat.isWild)) {
      player.RunUntilState(atBat.userBats ? "atBatBatting" : "atBatChoosePitch");
    }
    // Strikeouts and caught balls are told by the last pitch's result instead of a banner word.
    // The at-bat is over here, so a last pitch that is a strike was the final one.
    if (Match().hitType == PitchResult::kStrike) ++calls["strikeout"];
    if (Match().hitType == PitchResult::kCaught) ++calls["flyout"];
    EXPECT_GT(calls[atBat.ends], 0) << "seed " << atBat.seed;
    // Tests the first character, so an empty string skips the check.
    if (*atBat.along) {
      EXPECT_GT(calls[atBat.along], 0) << "seed " << atBat.seed;
    }
    for (const auto& [call, count] : calls) {
      // Looking up a word in `calls` above adds it with a count of 0, so a word counts as heard
      // when its count is positive.
      if (count > 0) seen.insert(call);
    }
  }
  // `seen` belongs to one run, so each frame rate has to show all ten calls with its own rows.
  for (const char* call :
       {"ball", "strike", "foul", "4ball", "strikeout", "flyout", "1hit", "2hit", "3hit", "homerun"}) {
    EXPECT_TRUE(seen.contains(call)) << call;
  }
}

// These rates must match those in the table. A rate without rows would play nothing and fail the
// check that each call was seen.
INSTANTIATE_TEST_SUITE_P(FramesASecond, ManyAtBatsTest, testing::Values(60, 20));

TEST_F(StadiumTest, OnlyASwingOnTimeAndOnTargetMeetsTheBall) {
  const struct {
    float early;
    bool isOnTarget, meets;
  } cases[] = {{0, true, true},     {0.05f, true, true},  {-0.04f, true, true},
               {0.2f, true, false}, {-0.2f, true, false}, {0, false, false}};
  for (const auto& swing : cases) {
    StepIn(true);
    // Point and kind are fixed after `StepIn`, so the rows differ in the swing alone.
    Field().AlignBallPoint(0.3f, 0.3f);
    Field().ballType = P_fa;
    // The single number fills both components, so a swing off target misses by 120 on each axis.
    Bat(Vec2(swing.isOnTarget ? 0 : -120), swing.early);
    player.RunUntil([] { return !IsIn("atBatThrow"); }, "the pitch's end");
    EXPECT_EQ(IsIn("atBatInPlay"), swing.meets) << swing.early;
    // A miss must count exactly one strike, and a ball that is met none.
    EXPECT_EQ(Match().strikerCount.Value(), swing.meets ? 0 : 1);
  }
}

// A person lets go within 0.1 s of the moment when the white ring has shrunk to the red one and aims somewhere within
// the red ring. Such a swing meets at least half of the computer's pitches of every kind.
TEST_F(StadiumTest, APersonsSwingMeetsHalfOfEveryKindOfPitch) {
  constexpr int kSwings = 40;
  constexpr float kRingRadius = 38, kSpread = 0.1f;
  RandomGenerator hand{5};
  const std::pair<PlayerSpecialist, const char*> kinds[] = {{P_fa, "fastball"}, {P_ch, "change-up"}, {P_cu, "curve"},
                                                            {P_si, "sinker"},   {P_ri, "rise"},      {P_sl, "slider"},
                                                            {P_sc, "screwball"}};
  for (const auto& [kind, name] : kinds) {
    int met = 0;
    for (int swing = 0; swing < kSwings; ++swing) {
      StepIn(true);
      Field().ballType = kind;
      // Kind and speed are set together, so that each swing faces the wanted kind at a speed from
      // that kind's own range.
      Field().ballSpeed = PitchKind::Of(kind).computerSpeed.Draw();
      // The square root spreads the aims evenly over the ring's area; without it they would crowd
      // at the centre. A draw of 0.25 gives half the radius, 19, and that inner circle has a
      // quarter of the area.
      const float angle = hand.Range(0.f, 2 * kPi), distance = kRingRadius * std::sqrt(hand.Range(0.f, 1.f));
      player.CallForPitch();
      player.FollowRings(distance * Vec2(std::cos(angle), std::sin(angle)), hand.Range(-kSpread, kSpread));
      player.LetGo();
      player.RunUntil([] { return !IsIn("atBatThrow"); }, "the pitch's end");
      met += IsIn("atBatInPlay");
    }
    std::cout << name << ": " << met << " of " << kSwings << " met\n";
    RecordProperty(name, met);
    EXPECT_GE(2 * met, kSwings) << name;
  }
}

TEST_F(StadiumTest, EveryKindOfPitchEndsWhereTheUserAimed) {
  for (const PlayerHandType arm : {PlayerHandType::R, PlayerHandType::L}) {
    for (const PlayerSpecialist kind : {P_fa, P_ch, P_cu, P_si, P_ri, P_sl, P_sc}) {
      StepIn(false);
      // The arm is set after `StepIn`, which decides who the current pitcher is.
      Match().GetCurrentPitcher()->stats->type = arm;
      Pitch(kind, {30, -20}, 0.69f);
      // Shows that a gauge stopped at 0.69 makes a good pitch, so a ball that lands off the aim
      // below cannot be put down to a poor throw.
      EXPECT_GT(Field().ballQuality, 0.8f);
      player.RunUntil([] { return !IsIn("atBatThrow"); }, "the pitch's end");
      test::RunSeconds(0.2f);
      // The aim is an offset from `szCenter`, so the ball should end within 6 of that centre moved
      // by (30, -20).
      EXPECT_LT(glm::distance(Field().ballanchoredPosition, Match().szCenter + Vec2(30, -20)), 6) << EnumName(kind);
    }
  }
}

TEST_F(StadiumTest, AMissedGaugeIsAlwaysHit) {
  // A gauge stopped at 0.1 must give the computer a hit at each rate, including 20 frames a
  // second, where one frame lasts 50 ms.
  for (const float frames : {144.f, 60.f, 20.f}) {
    player = Ballplayer(1 / frames);
    for (const PlayerSpecialist kind : {P_fa, P_cu, P_sl}) {
      StepIn(false);
      Pitch(kind, {0, 0}, 0.1f);
      player.RunUntil([] { return !IsIn("atBatThrow"); }, "the pitch's end");
      EXPECT_TRUE(IsIn("atBatInPlay")) << frames << " " << EnumName(kind);
    }
  }
}

TEST_F(StadiumTest, TheCatcherReadsThePitchAndTheEdgeIsAStrike) {
  const float side = Field().GetStrikeWidth() / 2;
  // Cells run from 0 to 8 in rows of three from the top left, so the middle is 4. The kind shifts
  // the reading: a curve at the middle reads 7, one row lower. A ball exactly on the side edge is
  // a strike, and 0.01 beyond it is not.
  const struct {
    PlayerSpecialist kind;
    Vec2 end;
    int cell;
    bool isStrike;
  } cases[] = {{P_fa, {0, 0}, 4, true},    {P_fa, {-side, 0.3f}, 0, true}, {P_fa, {side + 0.01f, -0.3f}, 8, false},
               {P_ri, {0, 0.1f}, 1, true}, {P_cu, {0, 0}, 7, true},        {P_ch, {0, 0.5f}, 1, false}};
  for (const auto& pitch : cases) {
    Field().ballType = pitch.kind;
    Field().AlignBallPoint(pitch.end.x, pitch.end.y);
    EXPECT_EQ(Field().GetTypeBallCatch(), pitch.cell);
    EXPECT_EQ(Field().CheckStrike(), pitch.isStrike) << pitch.cell;
  }
}

TEST_F(StadiumTest, FiveMissedPassesThrowAPitchOfNoQuality) {
  StepIn(false);
  // Starts at full quality, so that the 0 below must come from this throw. The gauge is never
  // stopped here, and the throw has to begin without a tap.
  Field().ballQuality = 1;
  MenuPitcherReady::Instance->OnButtonSelectPitching(2);
  player.Aim({0, 0});
  player.RunUntilState("atBatThrow");
  EXPECT_EQ(Field().ballQuality, 0);
  EXPECT_FLOAT_EQ(Field().ballSpeed, 9.5f);
}

TEST_F(StadiumTest, ExtraTapsThrowNoSecondPitch) {
  StepIn(false);
  MenuPitcherReady::Instance->OnButtonSelectPitching(0);
  player.Aim({0, 0});
  player.StopGauge(0.7f);
  // The probe starts after the gauge has been stopped, so it hears just what the throw sends. The
  // second tap comes 0.5 s later; one event is due by 1.1 s, and a second pitch would show up as
  // another one in the two seconds after that.
  FlowProbe flow({"NEXT"});
  test::RunSeconds(0.5f);
  player.StopGauge(0);
  test::RunSeconds(0.6f);
  EXPECT_EQ(flow.Take(), "NEXT");
  test::RunSeconds(2);
  EXPECT_EQ(flow.Take(), "");
}

TEST_F(StadiumTest, APitchArrivesHoweverLongTheFrames) {
  StepIn(true);
  // Replaced after `StepIn`, so the at-bat is entered at the usual rate and the pitches are played
  // with frames of 0.1 s.
  player = Ballplayer(0.1f);
  for (const float speed : {12.f, 13.f, 14.f, 15.f}) {
    // All four pitches may be strikes, and the third would end the at-bat, so the count is cleared
    // before each.
    Match().strikerCount.SetValue(0);
    player.RunUntilState("atBatBatting");
    Field().ballSpeed = speed;
    player.CallForPitch();
    AwaitVerdict();
    // The button is let go after the verdict, so no pitch is swung at and each must be called a
    // ball or a strike.
    player.LetGo();
  }
  EXPECT_EQ(calls["ball"] + calls["strike"], 4);
}

TEST_F(StadiumTest, AFoulEndsThePlayOnceAndPutsTheRunnersBack) {
  StepIn(true, 0b101);
  Bat({0, 0}, 0);
  player.RunUntilState("atBatInPlay");
  // Once hit, the ball must not be taken by the catcher behind the plate, so it still has no
  // parent after touching his box.
  Field().Ball()->OnTriggerEnter(Area("CatcherBox"));
  EXPECT_FALSE(Field().ballObj->Parent());
  Field().Ball()->OnTriggerEnter(Area("foul"));
  // The first area decides: a ball already called foul stays foul when it then touches the home
  // run area.
  Field().Ball()->OnTriggerEnter(Area("homerun"));
  EXPECT_EQ(Match().hitType, PitchResult::kFoul);

  Bat({0, 0}, 0);
  // Read before the new ball is in play, since the runners set off again at the hit. Bases count
  // from 1, and home is 4, which is where the runner from third is heading below.
  EXPECT_EQ(Field().runPlayers.at(0)->baseNumber, 1);
  EXPECT_EQ(Field().runPlayers.at(1)->baseNumber, 3);
  player.RunUntilState("atBatInPlay");
  EXPECT_EQ(Field().runPlayers.at(0)->moveType, PlayerEntityControl::Move::ToBase);
  EXPECT_EQ(Field().runPlayers.at(1)->baseNumber, 4);
}

// The fielder sent to the landing point watches the ball on the way, turned no more than one frame's turn towards
// where he runs, and every bounce calls a hit.
TEST_F(StadiumTest, TheCatcherWatchesTheBallAndEveryBounceCallsAHit) {
  constexpr float kFrame = 1 / 60.f;
  StepIn(true);
  Bat({0, 0}, 0);
  player.RunUntilState("atBatInPlay");
  const auto& fielders = Field().defPlayers;
  // A number past the end of the fielders' list means the pitcher, who is kept outside
  // `defPlayers`.
  const auto catcher =
      Field().catchPlayerNumber < std::ssize(fielders) ? fielders[Field().catchPlayerNumber] : Field().pPlayer;
  // One frame's turn in radians, with 0.03 added as slack. The lower bound further down takes the
  // same 0.03 off.
  const float turn = glm::radians(catcher->angleSpeed * kFrame), leastCosine = std::cos(turn + 0.03f);
  // The sign tells on which side of `a` the vector `b` lies, and for unit vectors the size is the
  // sine of the angle between them.
  const auto across = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const auto flat = [](Vec3 v) { return glm::normalize(Vec2(v.x, v.z)); };
  int apart = 0;
  for (int frame = 0; frame < 20 && catcher->moveType == PlayerEntityControl::Move::ToLanding; ++frame) {
    test::RunSeconds(kFrame);
    const Vec3 here = catcher->GetNode()->WorldPosition();
    const Vec2 toBall = flat(Field().ballObj->WorldPosition() - here), faced = flat(catcher->GetNode()->Forward());
    const Vec2 toLanding = flat(catcher->target->WorldPosition() - here);
    EXPECT_GT(glm::dot(toBall, faced), leastCosine);
    // Whatever turn there is away from the ball is towards the landing point, and a whole one where they lie apart.
    if (std::abs(across(toBall, faced)) > 1e-4f) {
      // The product is positive when the facing and the landing point lie on the same side of the
      // line to the ball.
      EXPECT_GT(across(toBall, faced) * across(toBall, toLanding), 0);
    }
    // A cosine falls as the angle grows, so this picks the frames in which ball and landing point
    // are more than two turns apart, where the turn cannot be cut short by reaching its goal.
    if (glm::dot(toBall, toLanding) < std::cos(2 * turn)) {
      ++apart;
      EXPECT_GT(std::abs(across(toBall, faced)), std::sin(turn - 0.03f));
    }
  }
  // Without such a frame the check for a whole turn would have passed untested.
  EXPECT_GT(apart, 0);
  // The bounces are called by hand, so the ball must count as not caught, whatever the play above
  // came to.
  Field().isCatchBall = false;
  for (int bounce = 1; bounce <= 3; ++bounce) {
    Field().BallDownPlay();
    EXPECT_EQ(calls["hit"], bounce);
  }
}

TEST_F(StadiumTest, TheBatterGetsTheNearestBaseWhenTheBallIsFielded) {
  const struct {
    float seconds;
    int bases;
  } cases[] = {{3.5f, 1}, {5.5f, 2}, {8.5f, 3}, {14, 4}};
  for (const auto& play : cases) {
    StepIn(true);
    // With the fielders and the pitcher switched off nobody reaches the ball first, so the running
    // time alone decides the base.
    for (const auto fielder : Field().defPlayers) fielder->SetEnabled(false);
    Field().pPlayer->SetEnabled(false);
    Field().hPlayer->SetSpeed(6);
    Bat({0, 0}, 0);
    player.RunUntilState("atBatInPlay");
    Field().Ball()->isField = true;
    test::RunSeconds(play.seconds);
    // The fielding is reported by hand at the chosen moment. At speed 6 the batter is nearest to
    // first after 3.5 s and home after 14 s; "LF" gives the hit kind `kLeft`.
    Field().BallCatchPlay("LF");
    EXPECT_EQ(BroadcastManager::Instance->battingType, play.bases);
    EXPECT_EQ(Match().hitID, HitKind::kLeft);
  }
}

TEST_F(StadiumTest, APlayEndsWithStationsEmpty) {
  StepIn(true);
  Match().groundData->defensePlayerUID = {};
  // `StepIn` has already placed the fielders, so they are placed anew from the emptied uids. The
  // play must still reach a verdict with nobody in the field.
  Rules::SetPlayballPlayer();
  test::RunSeconds(1);
  Bat({0, 0}, 0);
  AwaitVerdict();
  EXPECT_THAT(Field().defPlayers, testing::IsEmpty());
}

TEST_F(StadiumTest, GivingUpWithTheBallInTheAirSkipsNoResultPage) {
  StepIn(true);
  Bat({0, 0}, 0);
  player.RunUntilState("atBatInPlay");
  Match().myTeamIsNotEnoughPlayerLose = true;
  FsmEntity::SendEvent("EXIT_LOSEGAME");
  // Long enough for the interrupted play to finish, so an event that it sent late would have moved
  // the flow past the result page.
  test::RunSeconds(15);
  EXPECT_TRUE(IsIn("matchResultTeam"));
}

TEST_F(StadiumTest, ThePitcherIsOfferedWhatHeMasters) {
  const struct {
    std::vector<PlayerSpecialist> specs;
    // The buttons that must show, in rising order whatever the order of `specs`. An empty list
    // offers button 1, and so does the one with `None`, while a curve alone offers just button 2.
    std::vector<int> buttons;
  } cases[] = {{{P_cu}, {2}}, {{}, {1}}, {{None, P_sc, P_fa}, {0, 1, 6}}};
  StepIn(false);
  for (const auto& pitcher : cases) {
    Match().GetCurrentPitcher()->stats->specs = pitcher.specs;
    // Opened again for each row, so that the buttons follow the new list.
    MenuPitcherReady::Instance->Opening();
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
      if (MenuPitcherReady::Instance->ballTypeObj[i]->IsActiveSelf()) shown.push_back(i);
    }
    EXPECT_EQ(shown, pitcher.buttons);
  }
}

// From the mound the long lens looks straight at the seats behind the plate. At 16:9 and 21:9, and however the fans
// hop, each row reaches past both sides of the frame, every head stays inside its top, and nobody looks as big as the
// batter in front of them.
TEST_F(StadiumTest, TheFansBehindThePlateFillTheMoundsViewWhole) {
  constexpr float kLargestShareOfTheBatter = 0.7f, kHopSeconds = 1, kFrame = 1 / 20.f;
  StepIn(false);
  // The fans are meshes, and the batter a skinned body with a bat that it leaves out.
  const auto figureOf = []<class Body>(Handle<Node> node, Body*) {
    // Starts inside out, so the first box included sets both corners. A node without such bodies
    // keeps this impossible box.
    Bounds all{Vec3(1e9f), Vec3(-1e9f)};
    for (const auto body : node->GetComponentsInChildren<Body>()) {
      all.Include(body->WorldBounds().min);
      all.Include(body->WorldBounds().max);
    }
    return all;
  };
  const auto rows = Scenes::FindNode("backstop")->Children();
  for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    Screen::SetSize(size.x, size.y);
    const Camera& camera = *Camera::Main();
    const auto onScreen = [&](const Bounds& box) {
      // Head and foot are taken on the upright line through the box's centre, so their difference
      // is the height on screen.
      const Vec3 top = camera.WorldToViewport({box.Center().x, box.max.y, box.Center().z});
      const Vec3 foot = camera.WorldToViewport({box.Center().x, box.min.y, box.Center().z});
      return std::tuple(top.y, top.y - foot.y, camera.WorldToViewport(box.max).x, camera.WorldToViewport(box.min).x);
    };
    // The null pointer just names the type of body to look for. The batter is measured again for
    // each screen size, as the view changes with it.
    const float batter = std::get<1>(onScreen(figureOf(Field().hPlayer->GetNode(), (SkinnedMeshRenderer*)nullptr)));
    for (float time = 0; time < kHopSeconds; time += kFrame) {
      std::map<float, std::pair<float, float>> rowSpans;  // By depth: the lowest and the highest viewport x.
      for (const Handle<Node> fan : rows) {
        // Leaves out the children without a mesh and those that carry a label, since neither are
        // fans.
        if (!fan->GetComponentInChildren<MeshRenderer>() || fan->GetComponentInChildren<Label3D>()) continue;
        const auto [top, height, left, right] = onScreen(figureOf(fan, (MeshRenderer*)nullptr));
        // The viewport runs from 0 to 1, so a head below 1 is inside the frame's top.
        EXPECT_LT(top, 1) << size.x << " " << fan->LocalPosition().x;
        EXPECT_LT(height, batter * kLargestShareOfTheBatter) << size.x;
        // Fans belong to one row when their local z is exactly equal. The first one opens the
        // row's span and the next line widens it; the two x values are sorted because which corner
        // is on the left depends on the camera's direction.
        auto [span, isNew] = rowSpans.try_emplace(fan->LocalPosition().z, std::min(left, right), std::max(left, right));
        span->second = {std::min({span->second.first, left, right}), std::max({span->second.second, left, right})};
      }
      ASSERT_EQ(rowSpans.size(), 2u);
      for (const auto& [depth, span] : rowSpans) {
        // The ends must lie beyond 0 and 1, so that no gap shows at either side at any moment of
        // the hop.
        EXPECT_LT(span.first, 0) << size.x << " " << depth;
        EXPECT_GT(span.second, 1) << size.x << " " << depth;
      }
      test::RunSeconds(kFrame);
    }
  }
}

// The scoreboard over centre field keeps up with the score, and in extra innings shows the last seven.
TEST_F(StadiumTest, TheScoreboardShowsTheLineScore) {
  const auto board = Scenes::FindComponent<StadiumScoreboard>();
  ASSERT_TRUE(board);
  const auto texts = [](const std::vector<Handle<Label3D>>& labels) {
    std::vector<std::string> shown;
    for (const auto label : labels) shown.push_back(label->Text());
    return shown;
  };
  using Row = std::vector<std::string>;
  Match().scoreboardAwayTeam = {2};
  Match().scoreboardHomeTeam = {};
  // Filling the lists does not tell the board, so the event is raised by hand.
  Match().onChangeScore.Raise();
  EXPECT_EQ(texts(board->innings), (Row{"1", "2", "3", "4", "5", "6", "7"}));
  // An inning not yet batted is blank, not "0", though the total of a club that has not batted is
  // "0".
  EXPECT_EQ(texts(board->awayRuns), (Row{"2", "", "", "", "", "", ""}));
  EXPECT_EQ(texts(board->homeRuns), Row(7, ""));
  EXPECT_EQ(board->awayTotal->Text(), "2");
  EXPECT_EQ(board->homeTotal->Text(), "0");

  Match().scoreboardAwayTeam = {1, 0, 2, 0, 0, 0, 0, 0, 3};
  Match().scoreboardHomeTeam = {0, 0, 0, 4, 0, 0, 0, 0};
  Match().onChangeScore.Raise();
  EXPECT_EQ(texts(board->innings), (Row{"3", "4", "5", "6", "7", "8", "9"}));
  // The first two of the nine innings have moved off the board, but the total still counts them: 1
  // + 2 + 3 is 6. The home club has batted eight times, so its ninth stays blank.
  EXPECT_EQ(texts(board->awayRuns), (Row{"2", "0", "0", "0", "0", "0", "3"}));
  EXPECT_EQ(texts(board->homeRuns), (Row{"0", "4", "0", "0", "0", "0", ""}));
  EXPECT_EQ(board->awayTotal->Text(), "6");
  EXPECT_EQ(board->homeTotal->Text(), "4");
  for (const auto& [club, mark, name] : {std::tuple{Match().awayTeam, board->awayMark, board->awayName},
                                         std::tuple{Match().homeTeam, board->homeMark, board->homeName}}) {
    EXPECT_EQ(mark->sprite, Team::dict.at(club->id)->teamLogo);
    EXPECT_EQ(name->Text(), ClubShortName(club->id));
  }
}

TEST_F(StadiumTest, ASecondCallKeepsTheBannerUp) {
  StepIn(true);
  StadiumCues::OnBanner.Raise("strike");
  test::RunSeconds(1);
  StadiumCues::OnBanner.Raise("out");
  test::RunSeconds(1);
  // Two seconds after the first call the banner is still up, and 1.3 s after the second it is
  // gone. Its time must therefore start again with each call.
  EXPECT_TRUE(MenuGameMessage::Instance->IsOpen());
  EXPECT_EQ(MenuGameMessage::Instance->selectTab.currentTabNum, 5);
  test::RunSeconds(0.3f);
  EXPECT_FALSE(MenuGameMessage::Instance->IsOpen());
}

}  // namespace
}  // namespace drive::Career
