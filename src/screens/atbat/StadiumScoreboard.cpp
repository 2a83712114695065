/*
 * Writes the line score onto labels in the stadium. While enabled it listens for score changes,
 * and each one rewrites the whole board from PlayState. Redraw works out the first visible inning
 * once and uses it for the headings and both rows, which keeps the columns aligned.
 */
#include "screens/atbat/StadiumScoreboard.h"

#include "club/match/PlayState.h"
#include "club/roster/team/TeamVal.h"
#include "club/tables/Team.h"
#include "engine/base/Fault.h"
#include "engine/paint/SpriteRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label3D.h"
#include "screens/comparison/ClubLabels.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The total counts all innings, even those no longer visible, and cells past the last inning are
// blanked. With first 2 and runs {1, 0, 2}, the first cell shows 2, the others are empty and the
// total is 3.
void ShowRuns(const std::vector<Handle<Label3D>>& cells, const std::vector<int>& runs, size_t first,
              Handle<Label3D> total) {
  int sum = 0;
  for (const int inning : runs) sum += inning;
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetText(first + i < runs.size() ? std::to_string(runs[first + i]) : "");
  }
  total->SetText(std::to_string(sum));
}

void ShowClub(const TeamVal& club, Handle<SpriteRenderer> mark, Handle<Label3D> name) {
  mark->sprite = Team::dict.at(club.id)->teamLogo;
  name->SetLiteralText(ClubShortName(club.id));
}

}  // namespace

void StadiumScoreboard::Describe(TypeBuilder<StadiumScoreboard>& type) {
  using T = StadiumScoreboard;
  type.Base<Component>();
  type.Fields<&T::innings, &T::awayRuns, &T::homeRuns, &T::awayName, &T::homeName, &T::awayTotal, &T::homeTotal,
              &T::awayMark, &T::homeMark>();
  type.Check<&T::CheckColumns>(CheckedBy::DataCheck);
}

void StadiumScoreboard::CheckColumns() const {
  if (awayRuns.size() != innings.size() || homeRuns.size() != innings.size()) {
    ReportFault("innings, awayRuns and homeRuns need one label for each column");
  }
}

void StadiumScoreboard::OnEnabled() {
  if (!PlayState::Instance) return;
  PlayState::Instance->onChangeScore.AddListener(this, &StadiumScoreboard::Redraw);
  Redraw();
}

void StadiumScoreboard::OnDisabled() {
  if (PlayState::Instance) PlayState::Instance->onChangeScore.RemoveListenersOf(this);
}

void StadiumScoreboard::Redraw() {
  const PlayState& play = *PlayState::Instance;
  // The listener is already in place, so a later score change draws the board once both teams are
  // set.
  if (!play.homeTeam || !play.awayTeam) return;
  ShowClub(*play.awayTeam, awayMark, awayName);
  ShowClub(*play.homeTeam, homeMark, homeName);
  const size_t played = std::max(play.scoreboardAwayTeam.size(), play.scoreboardHomeTeam.size());
  // With 9 columns and 11 innings, first is 2 and the headings run from 3 to 11. The test keeps
  // the unsigned subtraction from wrapping while there is still room.
  const size_t first = played > innings.size() ? played - innings.size() : 0;
  for (size_t i = 0; i < innings.size(); ++i) innings[i]->SetText(std::to_string(first + i + 1));
  ShowRuns(awayRuns, play.scoreboardAwayTeam, first, awayTotal);
  ShowRuns(homeRuns, play.scoreboardHomeTeam, first, homeTotal);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
