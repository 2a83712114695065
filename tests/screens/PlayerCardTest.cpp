/*
 * Builds single cards and result lines from YAML on a canvas, feeds them members of the fixture's
 * team, and reads back the labels, marks, colours and gauges. Stats are written straight into the
 * shared player objects, so a card takes up a change when it is initialised again, re-enabled or
 * told through TycoonStateAD::OnStatUpdate. Because the tests run in one booted game, they set or
 * freshly read the figures they compare.
 */
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/cards/Ability.h"
#include "screens/cards/UIPlayerPeakTimeSlot.h"
#include "screens/cards/UIPlayerSlot.h"
#include "screens/cards/UIStatUpSlot.h"
#include "screens/results/PlayerResultSlots.h"
#include "tests/club/CareerFixture.h"
#include "tests/support/Forked.h"
#include "tests/support/TestNodes.h"
#include "ui/widgets/shapes/UILineImg.h"
#include "ui/widgets/shapes/UIPolygon.h"

namespace drive::Career {
namespace {

class PlayerCardTest : public CareerFixture {
 protected:
  // The fragment is spliced into the braces of the sized node, so it must be bare keys such as
  // "use: Kit/player_card", with no braces of its own.
  template <class Card>
  static Handle<Card> Make(const std::string& yaml) {
    return test::Spawn("{Canvas: {}, children: [{size: [400, 600], " + yaml + "}]}")->GetComponentInChildren<Card>();
  }
  static Ref<Player> Member(int index) { return MyTeam().allPlayer.at(index); }
};

// Its tests share the game that the first of them boots, and leave it fit for the next.
const bool kPlayerCardSharesGame = test::ShareGame("PlayerCardTest");

TEST_F(PlayerCardTest, OnlyALaterChangeOfTheShownPlayerFlashes) {
  const auto card = Make<UIPlayerSlot>("use: Kit/player_card");
  PlayerStats& stats = *Member(1)->stats;
  stats.currentCondition = 995;
  // Showing another player first gives the card old figures to compare with. The switch to
  // Member(1) must not count as a change, so no mark may light up.
  card->Init(Member(0), true);
  card->Init(Member(1), true);
  EXPECT_EQ(card->statText[0]->PlainText(), "Condition : 100%");
  EXPECT_FALSE(card->condNewMark->IsActive());

  stats.powLevel += 3;
  stats.currentCondition -= 25;
  // The event carries Member(0) while the card shows Member(1), so the marks below depend on the
  // card comparing its own player's figures, whoever the event names.
  TycoonStateAD::OnStatUpdate.Raise(Member(0));
  EXPECT_EQ(card->powNewText->PlainText(), "\n+3");
  EXPECT_EQ(card->condNewText->PlainText(), "\n-2");
  EXPECT_TRUE(card->powNewMark->IsActive());
  EXPECT_FALSE(card->agiNewMark->IsActive());

  // A change made while the card is inactive must be in the text once it is active again, but
  // without a mark, as nobody saw the old figure.
  card->SetActive(false);
  stats.agiLevel += 1;
  card->SetActive(true);
  EXPECT_EQ(card->statText[3]->PlainText(), " Agility : " + std::to_string(stats.FinalAgi()));
  EXPECT_FALSE(card->agiNewMark->IsActive());
}

TEST_F(PlayerCardTest, CountsThePlayerWithinTheOwnClub) {
  const auto card = Make<UIPlayerSlot>("UIPlayerSlot: {allPlayerNum: true}, children: [{name: indexText, Label: {}}]");
  card->Init(Member(3), false);
  EXPECT_EQ(card->indexText->PlainText(), "4/10");
  // The same index in another club's team is not found among the own players, so the position
  // falls to 0 while the total stays that of the own club.
  card->Init(Saved().teamDatas.at(1)->allPlayer.at(3), false);
  EXPECT_EQ(card->indexText->PlainText(), "0/10");
}

TEST_F(PlayerCardTest, AHiddenCardGivesNothingAway) {
  const auto card = Make<UIHiddenPlayerSlot>("use: Kit/player_card, UIHiddenPlayerSlot: {}");
  // A second UIPlayerSlot on the node would write to the same labels and could reveal what the
  // hidden one covers, so the test stops here if there is one.
  ASSERT_EQ(card->GetNode()->GetComponents<UIPlayerSlot>().size(), 1u);
  Member(0)->stats->origins = PlayerGradeType::SSR;
  card->InitSlot(Member(0), false, true);
  EXPECT_EQ(card->tGrade->PlainText(), "SSR");
  EXPECT_EQ(card->iBg->color, Color::FromHex(0xF29A2E));

  // The card has just shown SSR, so hiding has to overwrite old content. The update event follows
  // because a refresh must not bring the real figures back.
  card->InitSlot(Member(0), true, true);
  TycoonStateAD::OnStatUpdate.Raise(Member(0));
  EXPECT_EQ(card->tGrade->PlainText(), "??");
  EXPECT_EQ(card->iBg->color, HiddenGradeColor());
  EXPECT_EQ(card->condGauge->FillAmount(), 0);
  for (const Handle<Label>& text : card->statText) EXPECT_EQ(text->PlainText(), "??");
}

TEST_F(PlayerCardTest, TheCareerGraphFollowsTheHill) {
  const auto graph = Make<UIPlayerPeakTimeSlot>("use: \"Kit/player:career\"");
  Member(0)->stats->peakTick = 300;
  Member(0)->stats->retireTick = 1000;
  // Positions are fractions of the graph, measured from its centre. With retirement at 1000, 150
  // ticks give x = 150/1000 - 0.5 = -0.35, and 650 give 0.15. Both lie halfway up their slope (150
  // of 300, 350 of 700), so y is 0. Past retirement the point stays at the right foot, and the
  // second polygon appears once the peak is behind.
  const struct {
    int played;
    Vec2 today;
    size_t polygons;
  } cases[] = {{150, {-0.35f, 0}, 1}, {650, {0.15f, 0}, 2}, {1200, {0.5f, -0.5f}, 2}};
  for (const auto& each : cases) {
    // Moving the start back from the current tick sets the career length without advancing the
    // shared clock.
    Member(0)->playStartTick = Saved().timeTick.Value() - each.played;
    graph->Init(Member(0));
    test::RunFrames(1);
    const Vec2 point = graph->currentPos->AnchoredPosition() / graph->lineImg->anchor->Size();
    EXPECT_LT(glm::distance(point, each.today), 0.001f) << each.played;
    EXPECT_EQ(graph->polyImg->poly.size(), each.polygons);
  }
}

TEST_F(PlayerCardTest, AStatUpLineShowsTheAbilityThatTheEffectRaises) {
  const auto line = Make<UIStatUpSlot>("use: Kit/stat_up");
  Member(0)->stats->ctr = 41;
  // A quarter of the experience for a level is what the gauge must show as a scale of 0.25 further
  // down.
  Member(0)->stats->ctrExp = Settings().statExp / 4;
  for (const auto& [gain, shown] :
       {std::pair(1.5f, "41(+1.5)"), {2.f, "41(+2)"}, {0.25f, "41(+0.25)"}, {30.60001f, "41(+30.6)"}}) {
    line->Init(Member(0), {EffectType::UpCtrExp, gain});
    EXPECT_EQ(line->tStatUp->PlainText(), shown);
  }
  EXPECT_FLOAT_EQ(line->expGauge->LocalScale().x, 0.25f);
  // An effect that raises no ability must clear both text and gauge, which still hold the values
  // of the previous Init.
  line->Init(Member(0), {EffectType::UpCoin, 0});
  EXPECT_EQ(line->tStatUp->PlainText(), "");
  EXPECT_EQ(line->expGauge->LocalScale().x, 0);
}

TEST_F(PlayerCardTest, ResultLinesShowTheTableAsItStands) {
  Member(0)->stats->pow = 30;
  Member(0)->stats->powLevel = 0;
  const auto match = Make<UIMatchPlayerStatUpSlot>(
      "UIMatchPlayerStatUpSlot: {}, children: [{name: slot, UIPlayerSlot: {}}, {name: statSlot, use: Kit/stat_up},"
      " {name: statUpText, use: Kit/text}]");
  match->Init(Member(0), EffectOptionTable({{EffectType::UpPowExp, 12.5f}}));
  EXPECT_EQ(match->statSlot->tStatUp->PlainText(), " 30(+12.5)");
  EXPECT_TRUE(match->statSlot->GetNode()->IsActiveSelf());
  EXPECT_FALSE(match->statUpText->GetNode()->IsActiveSelf());
  // A gain of 0.5 empties the line and brings up statUpText instead. The line's node stays active,
  // so its text has to be checked rather than its visibility.
  match->Init(Member(0), EffectOptionTable({{EffectType::UpPowExp, 0.5f}}));
  EXPECT_EQ(match->statSlot->tStatUp->PlainText(), "");
  EXPECT_TRUE(match->statSlot->GetNode()->IsActiveSelf());
  EXPECT_TRUE(match->statUpText->GetNode()->IsActiveSelf());

  // Experience and levels of one ability are two lines, and a line past the table is shown empty.
  const auto course = Make<UIPlayerResultSlot>(
      "UIPlayerResultSlot: {}, children: [{name: slot, UIPlayerSlot: {}},"
      " {repeat: 3, name: \"statUpSlot${i}\", use: Kit/stat_up}]");
  course->Init(Member(0)->uid, EffectOptionTable({{EffectType::UpPowExp, 40}, {EffectType::UpPow, 2}}));
  // The experience line also reads +2, the levels gained, and not the 40 points. The base stays 30
  // because showing a result does not apply it to the player.
  const char* expected[] = {" 30(+2)", " 30(+2)", ""};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(course->statUpSlot.at(i)->GetNode()->IsActiveSelf()) << i;
    EXPECT_EQ(course->statUpSlot.at(i)->tStatUp->PlainText(), expected[i]) << i;
  }
}

}  // namespace
}  // namespace drive::Career
