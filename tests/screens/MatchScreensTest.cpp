/*
 * Opens the screens around a match (broadcast, match day, comparison, results and win scene) and
 * compares what they show with the match and career data. Most tests set up or settle a match
 * through CareerFixture, open a screen with Reopen and read its labels and nodes. The broadcast
 * tests also let time run, because the manager reports lines, runs and outs as it goes and the map
 * of the bases follows them. One test leaves the fixture and plays a whole match from the booted
 * game.
 */
#include "core/fsm/FsmEntity.h"
#include "engine/base/Format.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Frame.h"
#include "engine/text/Label.h"
#include "match/broadcast/BroadcastManager.h"
#include "match/broadcast/BroadcastSlots.h"
#include "screens/atbat/AtBatPanels.h"
#include "screens/broadcast/MenuMatchBroadcast.h"
#include "screens/comparison/MenuTeamDiff.h"
#include "screens/comparison/UITeamDiff.h"
#include "screens/cutscene/TimelineComp.h"
#include "screens/matchday/MatchInfoMenus.h"
#include "screens/matchday/MenuMatchReadyBottom.h"
#include "screens/matchday/UIMatchTeamSlot.h"
#include "screens/results/MatchScoreMenus.h"
#include "screens/results/MenuMatchResultTeam.h"
#include "screens/results/ModalMenuFan.h"
#include "screens/results/StarterResultMenus.h"
#include "tests/club/CareerFixture.h"
#include "tests/drive/career/Ballplayer.h"
#include "tests/support/BaseMap.h"
#include "tests/support/TestNodes.h"

namespace drive::Career {
namespace {

using testing::HasSubstr;

class MatchScreensTest : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    Flag::Instance->SetFlag("tutoMatch", 1);
    // The screens need a broadcast manager, the portraits and a UI root in the scene. One frame
    // passes before a test uses them.
    test::Spawn("children: [{BroadcastManager: {}}, {use: Figure/Portraits}, {use: Kit/ui_root}]");
    test::RunFrames(1);
  }

  template <class M>
  static Handle<M> Reopen() {
    // Closing first makes every call open the menu anew, so that it has to build its contents
    // again from the current data. The menu is opened by the name of its class.
    MenuManager::Instance->CloseMenu<M>();
    return MenuManager::Instance->OpenMenu<M>(TypeOf<M>().name);
  }

  // Starts the broadcast and runs it until the log holds a chance prompt. The handle returned is
  // empty if none appears within the limit.
  static Handle<BroadcastRecordChanceSlot> PlayToChance(const MenuMatchBroadcast& screen) {
    const auto prompt = [&] { return screen.entryContents->GetComponentInChildren<BroadcastRecordChanceSlot>(); };
    BroadcastManager::StartBroadcastForced();
    test::RunUntil([&] { return static_cast<bool>(prompt()); }, 5);
    return prompt();
  }
};

TEST_F(MatchScreensTest, SkipAllAnswersAWaitingChance) {
  SetUpMatch(GameType::Regular);
  const auto screen = Reopen<MenuMatchBroadcast>();
  const auto prompt = PlayToChance(*screen);
  screen->OnButtonAllSkipToggle();
  test::RunSeconds(0.5f);
  // Switching to skip while a chance is waiting must answer that chance as well. Otherwise the
  // broadcast would stand still; the second play record shows that it went on.
  EXPECT_TRUE(prompt->IsAnswered());
  EXPECT_EQ(Match().playRecord.size(), 2u);
}

TEST_F(MatchScreensTest, SkipAllLeavesAPaidChanceAloneAndTheLogSurvivesIt) {
  SetUpMatch(GameType::Regular);
  const auto screen = Reopen<MenuMatchBroadcast>();
  const auto prompt = PlayToChance(*screen);
  // The chance is taken before skipping is switched on. The match must now wait for the at-bat, so
  // the number of play records stays at one.
  prompt->OnButtonPlayGame();
  screen->OnButtonAllSkipToggle();
  test::RunSeconds(0.5f);
  EXPECT_EQ(Match().playRecord.size(), 1u);

  Reopen<MenuMatchBroadcast>();
  test::RunFrames(1);
  // The prompt outlives the closing and reopening of the menu, and skipping is off again
  // afterwards.
  EXPECT_TRUE(prompt);
  EXPECT_FALSE(BroadcastManager::Instance->isAllSkip);
}

// Once the tickets have run out, a chance that a ticket paid for still shows the ticket.
TEST_F(MatchScreensTest, AnAnsweredChanceKeepsThePriceItShowed) {
  SetUpMatch(GameType::Regular);
  const auto screen = Reopen<MenuMatchBroadcast>();
  // A single ticket: the chance is offered for it on tab 0, and taking the chance uses it up.
  PlayState::Instance->remainSpeakerTicker.SetValue(1);
  const auto prompt = PlayToChance(*screen);
  EXPECT_EQ(prompt->stateTab->currentTabNum, 0);
  prompt->OnButtonPlayGame();
  EXPECT_EQ(PlayState::Instance->remainSpeakerTicker.Value(), 0);

  Reopen<MenuMatchBroadcast>();
  test::RunFrames(1);
  ASSERT_TRUE(prompt);
  // The reopened log finds no ticket left. The tab must still be the one shown when the chance was
  // taken, not one chosen from the present stock.
  EXPECT_EQ(prompt->stateTab->currentTabNum, 0);
}

TEST_F(MatchScreensTest, ASingleWalksTheRunnerFromThirdOffTheField) {
  SetUpMatch(GameType::Regular);
  const Ref<Player> runner = Match().OffenseTeam()->GetBatter(5);
  // The entries stand for first, second and third base, and 0 means an empty base.
  Match().groundData->baseRunnerPlayerUID = {0, 0, runner->uid};
  const auto screen = Reopen<MenuMatchBroadcast>();
  screen->OnRunBase(1);
  test::RunSeconds(0.35f);
  screen->OnBaseOut(1);
  // The batter's piece has walked to where the piece of first base normally stands. The piece of
  // third is hidden, and piece 4, the one beyond the bases, has taken over the runner's name.
  EXPECT_EQ(screen->batterBase[0]->GetNode()->LocalPosition(), screen->batterBase[1]->basicBase->LocalPosition());
  EXPECT_FALSE(screen->batterBase[3]->GetNode()->IsActive());
  EXPECT_EQ(screen->batterBase[4]->pieceName->Text(), runner->uName());
}

// Runners stay on the map after the first and second out, and leave it with the batter at the third.
TEST_F(MatchScreensTest, TheThirdOutTakesTheRunnersOffTheMap) {
  SetUpMatch(GameType::Regular);
  const Ref<Player> first = Match().OffenseTeam()->GetBatter(4), third = Match().OffenseTeam()->GetBatter(5);
  for (const int outs : {1, 2, 3}) {
    // The runners are put back and the screen is reopened for each number of outs, since the
    // previous round may have taken them off.
    Match().groundData->baseRunnerPlayerUID = {first->uid, 0, third->uid};
    const auto screen = Reopen<MenuMatchBroadcast>();
    Match().AddOutCount(outs);
    screen->OnBaseOut(0);
    const bool isOver = outs == PlayState::kOutsPerHalf;
    EXPECT_EQ(test::ShownOnMap(*screen, 1), isOver ? "" : first->uName()) << outs;
    EXPECT_EQ(test::ShownOnMap(*screen, 3), isOver ? "" : third->uName()) << outs;
  }
}

// Each piece of the map has room for the longest names that players get, and the spot off the field where a
// piece walks to lies inside the map, so that the piece is never cut by its edge.
TEST_F(MatchScreensTest, APieceOfTheMapShowsEveryNameWholeAndWalksOffInSight) {
  SetUpMatch(GameType::Regular);
  const auto screen = Reopen<MenuMatchBroadcast>();
  Label& label = *screen->pitcherBase->pieceName;
  // So wide that no name has to wrap, which makes the preferred width that of the whole name on
  // one line.
  constexpr float kUnlimited = 10000;
  // The longest that the tables of first and last names put together.
  for (const char* name : {"Quentin Castillo", "Quentin Campbell", "Patrick Campbell", "Gilbert Anderson"}) {
    label.SetText(name);
    EXPECT_LE(label.PreferredSize(kUnlimited).x, label.GetNode()->Size().x) << name;
  }

  const Handle<Node> map = screen->pitcherBase->GetNode()->Parent();
  const Node& piece = *screen->batterBase[4]->GetNode();
  // Position of the spot off the field to which piece 4 walks, in the coordinates of the map.
  const Vec2 off = Vec2(screen->batterBase[4]->nextBase->LocalPosition());
  const Rect inMap = map->LocalRect();
  // Both rectangles have parallel sides, so if two opposite corners of the piece lie inside the
  // map, all of it does.
  EXPECT_TRUE(inMap.Contains(off + piece.LocalRect().min) && inMap.Contains(off + piece.LocalRect().max));
}

// Once the broadcast calls the play over, the map shows where the line leaves everybody and stays so until the bases
// change; when the next line comes, it shows the bases as the line before left them. Also in long frames.
TEST_F(MatchScreensTest, TheMapShowsTheBasesAsTheLineLeavesThem) {
  SetUpMatch(GameType::Regular);
  const auto screen = Reopen<MenuMatchBroadcast>();
  // With skipping on, chances answer themselves and the broadcast runs through without a player.
  screen->OnButtonAllSkipToggle();
  const auto shown = [&](int spot) { return test::ShownOnMap(*screen, spot); };
  const auto watch = test::WatchBaseMap(screen);
  // A reference, so that a failure message names the line current at that moment.
  const std::string& last = watch->last;
  std::optional<std::array<std::string, 4>> leftBy;  // What the map showed as the play ended, until the bases change.
  BroadcastManager::Instance->onBaseOutEvent.AddListener(nullptr, [&](int run) {
    const Ground& ground = *Match().groundData;
    // Who stood where before the play: entry 0 is the batter and entries 1 to 3 are the bases. The
    // ground data still holds the old positions when this event comes.
    const int before[] = {ground.batterBoxPlayerUID, ground.baseRunnerPlayerUID[0], ground.baseRunnerPlayerUID[1],
                          ground.baseRunnerPlayerUID[2]};
    leftBy.emplace();
    for (int spot = 0; spot <= 3; ++spot) {
      (*leftBy)[spot] = shown(spot);
      // A piece has carried the player from its own spot to the next.
      const int from = spot + 1 - run;
      // On a double, run is 2: piece 1 must show before[0], the batter, whom it has carried from
      // first to second, and piece 2 must show before[1]. Piece 0 would need entry -1 and is left
      // out.
      if (run > 0 && spot < 3 && from >= 0) {
        const Ref<Player> player = Match().GetPlayerFromUID(before[from]);
        EXPECT_EQ(shown(spot), player ? player->uName() : "") << last;
      }
    }
    // After any advance piece 3 is blank, because whoever it carried has left the field.
    if (run > 0) {
      EXPECT_EQ(shown(3), "") << last;
    }
  });
  // From here on the map may change again, so the comparison pauses until the next play ends.
  Match().groundData->onBaseSetting.AddListener(nullptr, [&] { leftBy.reset(); });
  // Steps of 0.3 s pass over much of an animation at once, and the map must come out the same as
  // with short frames.
  for (const float frame : {1 / 60.f, 0.3f}) {
    for (int half = 0; half < 6; ++half) {
      Match().ResetGroundData();
      Match().inningTopBottom.SetValue(half % 2);
      Match().ChangeGroundData();
      BroadcastManager::StartBroadcastForced();
      // Ends with the third out, or after 200 seconds of game time should that never come.
      for (float seconds = 0; Match().outCount.Value() < 3 && seconds < 200; seconds += frame) {
        Frame::Step(frame);
        // Checked after every single frame, so that even a brief flicker between two lines is
        // caught.
        if (leftBy) {
          for (int spot = 0; spot <= 3; ++spot) {
            EXPECT_EQ(shown(spot), (*leftBy)[spot]) << last << " " << frame;
          }
        }
      }
      // Lets the last line finish before the ground is reset for the next half.
      test::RunSeconds(1);
    }
  }
  // Two frame lengths with six halves each make 36 outs, so more lines than that must have been
  // watched. This keeps the test from passing when the broadcast says nothing.
  EXPECT_GT(watch->lines, 36);
}

// A whole match, some chances taken and some skipped: whenever a line comes, the map shows the bases as the line before
// left them, with the batter at home, each runner on his base and nobody on the way.
TEST(BroadcastMapTest, TheMapShowsTheBasesAsTheLastLineLeftThem) {
  test::BootGame("start");
  test::Play("career\nmatch season\nenter-match");
  Ballplayer player{1 / 60.f};
  player.RunUntilState("matchBroadcast");
  const auto watch = test::WatchBaseMap(MenuMatchBroadcast::Instance);
  // Gives the first prompt that is still unanswered, or an empty handle. Answered prompts stay in
  // the log and have to be passed over.
  const auto openChance = [] {
    for (const auto slot : Scenes::FindComponents<BroadcastRecordChanceSlot>()) {
      if (!slot->IsAnswered()) return slot;
    }
    return Handle<BroadcastRecordChanceSlot>();
  };
  const auto isOver = [] {
    return FsmEntity::ActiveStateName().starts_with("matchResult") || FsmEntity::ActiveStateName() == "matchWon";
  };
  for (int chance = 0; !isOver() && chance < 60; ++chance) {
    player.RunUntil([&] { return isOver() || static_cast<bool>(openChance()); }, "a chance");
    const auto slot = openChance();
    // The wait above also ends when the match does, and then there is no chance left to answer.
    if (!slot) break;
    // Plays chances 1, 5, 9 and so on, and declines the rest, so that lines after an at-bat and
    // lines after a skipped chance are both watched.
    if (chance % 4 != 1) {
      slot->OnButtonCancel();
      continue;
    }
    slot->OnButtonFreePlayGame();
    player.RunUntil(
        [] {
          return FsmEntity::ActiveStateName() == "atBatBatting" || FsmEntity::ActiveStateName() == "atBatChoosePitch";
        },
        "the at-bat");
    // An at-bat can take several pitches. Each pass acts on the state it finds, batting or
    // pitching, and then runs one frame so that the state can change, until the broadcast is back.
    while (FsmEntity::ActiveStateName() != "matchBroadcast") {
      if (FsmEntity::ActiveStateName() == "atBatBatting") {
        player.CallForPitch();
        player.FollowPitch(Vec2(0), 0);
        player.LetGo();
      } else if (FsmEntity::ActiveStateName() == "atBatChoosePitch") {
        MenuPitcherReady::Instance->OnButtonSelectPitching(0);
        player.Aim({0, 0});
        player.StopGauge(0.65f);
      }
      test::RunSeconds(1 / 60.f);
    }
  }
  // Makes sure that the watch, which does the comparing, has seen a good number of lines.
  EXPECT_GT(watch->lines, 30);
}

TEST_F(MatchScreensTest, AForecastCardLeavesTheUsersLineUpAlone) {
  // Gives the club a line-up that the user has visibly changed. The card must show its forecast
  // without putting the players back in another order.
  std::swap(MyTeam().defense[0], MyTeam().defense[7]);
  std::ranges::reverse(MyTeam().batting);
  const std::vector<int> defense = MyTeam().defense, batting = MyTeam().batting;
  const auto card = test::Spawn("{UIMatchTeamSlot: {}, children: [{name: expertRatingText, Label: {}}]}");
  card->GetComponent<UIMatchTeamSlot>()->Init(MyTeam().id);
  EXPECT_EQ(MyTeam().defense, defense);
  EXPECT_EQ(MyTeam().batting, batting);
}

// Whatever the other club's level, as the match pays it.
TEST_F(MatchScreensTest, AFriendlysCardShowsTheWinRewardThatTheMatchPays) {
  const std::string rival = UserData::Instance->league->leagueTeam.at(1);
  // The level is set so that a reward scaled by it would differ from the 1,000 points on offer.
  // The card must show the plain amount.
  UserData::Instance->GetTeam(rival)->teamLev = 2;
  GameWithTeamCond offer{rival, {MakeRef<Reward>(), MakeRef<Reward>()}};
  offer.cond.winReward->rewardCredit01 = {CostType::Point, 1000};
  const auto card = test::Spawn("{UIMatchTeamSlot: {}, children: [{name: winRewardText, Label: {}}]}");
  card->GetComponent<UIMatchTeamSlot>()->Init(offer);
  EXPECT_THAT(test::Part<Label>(card, "winRewardText")->Text(), testing::HasSubstr("1,000"));
}

TEST_F(MatchScreensTest, TheFourthSeedPlaysTheFirstAway) {
  JumpToStage(1);
  const std::vector<std::string>& clubs = CurrentLeague().leagueTeam;
  // Seeds in order, with the user's club last. The fourth meets the first, so clubs[1] must be the
  // home team.
  CurrentLeague().playoffSemiFinalTeamID = {clubs[1], clubs[2], clubs[3], MyTeam().id};
  const auto screen = Reopen<MenuMatchPlayoffSemiFinal>();
  screen->OnButtonReady();
  EXPECT_EQ(Match().homeTeam->id, clubs[1]);
  EXPECT_EQ(Match().gameType, GameType::SemiFinal);
  // The user's club is the away side here, and the screen shows it by the table's position and by
  // a power bar mirrored with a scale of -1.
  EXPECT_EQ(screen->statTableRect->AnchoredPosition().x, -480);
  EXPECT_EQ(screen->powBarTrans->Parent()->LocalScale().x, -1);
}

TEST_F(MatchScreensTest, TheThirdTiredStarterBringsTheWarning) {
  MyTeam().GetPitcher()->stats->currentCondition = 0;
  MyTeam().GetBatter(0)->stats->currentCondition = 0;
  // The check answers true as long as no warning is needed. The pitcher and one batter are tired
  // so far, and two are still accepted.
  EXPECT_TRUE(MenuMatchReadyBottom::CheckTeamCond(MyTeam()));
  // One point below the limit is enough to count as tired, which makes this the third.
  MyTeam().GetBatter(1)->stats->currentCondition = Settings().conditionWarningCond - 1;
  EXPECT_FALSE(MenuMatchReadyBottom::CheckTeamCond(MyTeam()));
}

TEST_F(MatchScreensTest, ComparisonBarsAreEachClubsShare) {
  const Ref<TeamVal> own = Saved().MyTeam(), other = Saved().teamDatas.back();
  // A club without a pitcher must show a pitching power of 0.
  own->pitcher = TeamVal::kNoPlayer;
  for (const Ref<Player>& player : own->allPlayer) player->stats->currentCondition = 900;
  for (const Ref<Player>& player : other->allPlayer) player->stats->currentCondition = 300;
  MenuTeamDiff::Show(own, other, 2, 0);
  const std::vector<UITeamDiff::TeamSlot>& sides = MenuTeamDiff::Instance->teamDiff->teamSlot;
  // Each gauge is the club's part of both conditions together: 900 / (900 + 300) = 0.75 and 300 /
  // 1200 = 0.25. The text shows a tenth of the condition, so 900 reads "90".
  EXPECT_FLOAT_EQ(sides[0].condGauge->LocalScale().x, 0.75f);
  EXPECT_FLOAT_EQ(sides[1].condGauge->LocalScale().x, 0.25f);
  EXPECT_EQ(sides[0].condText->Text(), "90");
  EXPECT_EQ(sides[0].pPowText->Text(), "0");
  EXPECT_FALSE(sides[0].myTeamMark->IsActive() || sides[1].myTeamMark->IsActive());
}

TEST_F(MatchScreensTest, TheVerdictFollowsTheLead) {
  const std::pair<int, const char*> cases[] = {
      {7, "A crushing win!"}, {6, "A clear win!"},  {3, "A close win!"}, {0, "Draw"},
      {-3, "A narrow loss"},  {-4, "A clear loss"}, {-7, "A heavy loss"}};
  SetUpMatch(GameType::Regular);
  for (const auto& [lead, verdict] : cases) {
    // Starting from seven runs each, the widest defeat still gives a valid score: 7 - 7 = 0.
    SetScore(7 + lead, 7);
    const auto screen = Reopen<MenuMatchResultTeam>();
    EXPECT_EQ(screen->winText->Text(), verdict);
    EXPECT_EQ(screen->rewardMark->IsActive(), lead > 0);
  }
}

TEST_F(MatchScreensTest, ASeasonsLastResultShowsThatSeason) {
  JumpToStage(1);
  for (int game = 0; game < 5; ++game) SettleNextGame(0, 1);
  // Five defeats end the season and the game number is back at 0. The page must still report the
  // season just finished: -1 for this match and -5 in all.
  ASSERT_EQ(CurrentLeague().currentGameNum, 0);
  const auto screen = Reopen<MenuMatchResultTeam>();
  EXPECT_EQ(screen->rankText->Text(), "6th");
  EXPECT_THAT(screen->leaguePointText->PlainText(), HasSubstr("-5(-1"));
  EXPECT_FALSE(screen->regularRewardMark->IsActive());
}

TEST_F(MatchScreensTest, TheRatingJudgesOneMatchAlone) {
  SettleNextGame(9, 0);
  // Opens the page for the 9:0 win first, so that anything it kept from that match would show in
  // the verdict on the defeat.
  Reopen<MenuMatchResultRating>();
  SettleNextGame(0, 2);
  EXPECT_EQ(Reopen<MenuMatchResultRating>()->resultText->Text(), "The fans are very disappointed.");
}

// The figures are drawn once: what the match end booked is what both pages show, however often they open; also for
// a forfeit of a club without a pitcher, whose place nobody takes.
TEST_F(MatchScreensTest, ThePagesShowTheFansThatWereBooked) {
  test::Play("fans 100000");
  for (const bool isForfeitWithoutPitcher : {false, true}) {
    // The change in the saved number of fans is the measure for both pages, so it is noted before
    // the match is settled.
    const int before = Saved().Fan();
    if (isForfeitWithoutPitcher) {
      MyTeam().pitcher = TeamVal::kNoPlayer;
      SetUpMatch(NextSeasonGame());
      Match().myTeamIsNotEnoughPlayerLose = true;
      // The forfeit is settled by calling the end of the match directly, without a play. The club
      // has no pitcher, which the pages have to cope with.
      Rules::MatchEnd();
    } else {
      SettleNextGame(4, 3);
    }
    const int booked = Saved().Fan() - before;
    // The second opening would show other figures if the pages drew them anew.
    for (int opening = 0; opening < 2; ++opening) {
      const auto team = Reopen<MenuMatchResultTeam>();
      const auto rating = Reopen<MenuMatchResultRating>();
      EXPECT_EQ(team->likeText->Text(), FormatNumber(rating->totalLike, "n0"));
      EXPECT_EQ(team->dislikeText->Text(), FormatNumber(rating->totalDislike, "n0"));
      // Likes less dislikes must give exactly the change that was saved, not merely something
      // close to it.
      EXPECT_EQ(rating->totalLike - rating->totalDislike, booked) << isForfeitWithoutPitcher;
      // The format puts a sign on every number but zero: 250 becomes "+250" and 0 stays "0".
      EXPECT_THAT(team->sumLikeText->PlainText(), HasSubstr(Format("{0:+#;-#;0}", booked)));
    }
  }
}

TEST_F(MatchScreensTest, TheWinSceneCastsNoMorePlayersThanTheClubHas) {
  SettleNextGame(1, 0);
  // The scene has four places and the club is cut down to three players. The last place must stay
  // empty, without a player cast twice.
  MyTeam().allPlayer.resize(3);
  const auto screen = Reopen<MenuMatchWin>();
  std::vector<int> figures;
  for (const auto& place : screen->animTimeline->charSlot) figures.push_back(place.anchor->ChildCount());
  EXPECT_THAT(figures, ElementsAre(1, 1, 1, 0));
}

TEST_F(MatchScreensTest, BackEndsTheFanRaceAndThenTheDialog) {
  bool wasAnswered = false;
  OpenModal("modalFan",
            {.contents = glm::ivec2(3000, 2200), .yesCaption = "Good", .noCallback = [&] { wasAnswered = true; }});
  const Handle<ModalMenuFan> dialog = ModalMenuFan::Instance;
  test::RunSeconds(1);
  // The count is still running after a second, so the message is hidden.
  EXPECT_FALSE(dialog->msgObject->IsActive());
  // The first press only jumps to the end of the count: the full number and the message appear,
  // and no answer is given. The second press answers the dialog through noCallback.
  dialog->OnBackEvent();
  EXPECT_EQ(dialog->likeText->Text(), "3,000");
  EXPECT_TRUE(dialog->msgObject->IsActive());
  EXPECT_FALSE(wasAnswered);
  dialog->OnBackEvent();
  EXPECT_TRUE(wasAnswered);
}

}  // namespace
}  // namespace drive::Career
