/*
 * Opens the screens for the results of the play-offs, taking the clubs from the current league.
 * The screen for reaching the final does the most: it picks the layout with or without
 * semi-finals, fills the slots and then stamps a mark on the clubs that were knocked out. The
 * screens at the end of the final add sounds, and the champion's also starts a timeline with
 * random players.
 */
#include "screens/season/PlayoffOutcomeMenus.h"

#include "club/Lists.h"
#include "club/career/UserData.h"
#include "core/audio/Audio.h"
#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "screens/cutscene/TimelineComp.h"
#include "screens/matchday/UIMatchTeamSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuSuccessToPlayoff::Describe(TypeBuilder<MenuSuccessToPlayoff>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuSuccessToPlayoff::slots>().Size(4);
}

void MenuSuccessToPlayoff::Opening() {
  MenuImmediatly::Opening();
  ShowClubs(slots, UserData::Instance->league->playoffSemiFinalTeamID);
}

void MenuSuccessToPlayoffSemiFinal::Describe(TypeBuilder<MenuSuccessToPlayoffSemiFinal>& type) {
  using T = MenuSuccessToPlayoffSemiFinal;
  type.Base<MenuImmediatly>();
  type.Field<&T::finalSlots>().Size(2);
  type.Field<&T::semiFinalSlots>().Size(4);
  type.Field<&T::onlyFinalSlots>().Size(2);
  // Four semi-finalists less two finalists leave two losers to mark.
  type.Field<&T::eliminateMarks>().Size(2);
  type.Field<&T::stateTab>();
}

void MenuSuccessToPlayoffSemiFinal::Opening() {
  MenuImmediatly::Opening();
  const League& league = *UserData::Instance->league;
  stateTab.Select(league.HasSemiFinal() ? 0 : 1);
  ShowClubs(league.HasSemiFinal() ? finalSlots : onlyFinalSlots, league.playoffFinalTeamID);
  // The layout with only a final has no losers to stamp, so the semi-final slots and marks are
  // left alone.
  if (!league.HasSemiFinal()) return;
  ShowClubs(semiFinalSlots, league.playoffSemiFinalTeamID);
  StampLosers();
}

void MenuSuccessToPlayoffSemiFinal::StampLosers() {
  constexpr float kSeconds = 0.5f;
  const League& league = *UserData::Instance->league;
  // Stops the animation of an earlier opening, which would otherwise go on changing the same marks
  // alongside the new one.
  seq.Kill();
  seq = Tween::Sequence(this).SetDelay(kSeconds);
  size_t stamped = 0;
  // Ends at the last slot or when the marks run out, whichever comes first.
  for (size_t seed = 0; seed < semiFinalSlots.size() && stamped < eliminateMarks.size(); ++seed) {
    // A semi-finalist who is also in the final has won. With semi-finalists {A, B, C, D} and
    // finalists {A, C}, the marks go to seeds 1 and 3.
    if (Holds(league.playoffFinalTeamID, league.playoffSemiFinalTeamID.at(seed))) continue;
    // On the crest, where it leaves the club's name readable.
    TransformExtension::SetParentAndAnchoredPos(eliminateMarks[stamped++]->GetNode(),
                                                semiFinalSlots[seed]->teamLogo->GetNode(), Vec2(0));
  }
  // Every mark, also one that found no loser, since a new parent gives a mark back its own scale.
  for (const Handle<Image> mark : eliminateMarks) {
    // Each mark starts invisible and at double size, the state it must hold during the half-second
    // delay. It then shrinks and fades in over the next half second.
    mark->SetColor({1, 1, 1, 0});
    mark->GetNode()->SetLocalScale(Vec3(2));
    // Join runs the tweens side by side, so both marks land together.
    seq.Join(Tween::Scale(mark->GetNode(), Vec3(1), kSeconds)).Join(Tween::Tint(mark, Color::White(), kSeconds));
  }
}

void MenuSuccessToPlayoffFinal::Describe(TypeBuilder<MenuSuccessToPlayoffFinal>& type) {
  type.Base<MenuWithAnimator>();
  type.Field<&MenuSuccessToPlayoffFinal::animTimeline>();
}

void MenuSuccessToPlayoffFinal::Opening() {
  Audio::PlayOneShot("clap");
  Audio::PlayOneShot("finalWin");
  MenuWithAnimator::Opening();
  // The players are drawn at random at each opening, after the base class has opened the menu.
  animTimeline->InitWithRandomPlayers();
}

void MenuFailedToPlayoffFinal::Opening() {
  MenuWithAnimator::Opening();
  Audio::PlayOneShot("clap");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
