/*
 * Serves the screens about one player: it finds him in the user's roster, stores the weights set
 * with sliders, and fits a scroll view to his records.
 */
#include "screens/players/PlayerSheets.h"

#include "club/Lists.h"
#include "club/career/UserData.h"
#include "engine/text/Label.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/LayoutItem.h"
#include "people/TycoonStateAD.h"
#include "town/SharedControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

const PlayerList& Roster() { return UserData::Instance->MyTeam()->allPlayer; }

Ref<Player> SelectedPlayer() { return TycoonStateAD::SelectedPlayer().As<Player>(); }

int RosterIndexOf(const Ref<Character>& cha) { return IndexIn(Roster(), cha.As<Player>()); }

void StoreWeight(int16_t& weight, Handle<Slider> slider) {
  // The fraction is dropped, so 49.9 is stored as 49.
  const auto value = static_cast<int16_t>(TruncateToInt(slider->Value()));
  // The weight is written either way; the flag is raised only when the old value was different.
  if (std::exchange(weight, value) != value) SharedControl::Instance->SetDataModifiedFlag(true);
}

void RecordSheet::ShowRecords(Component& screen, const Player& player, int frames) {
  recordText->SetText(player.GetRecordString());
  recordText->GetComponent<SizeFitter>()->SetEnabled(true);
  screen.StartRoutine(ContentsSizeFit(frames));
}

Routine RecordSheet::ContentsSizeFit(int frames) {
  for (int i = 0; i < frames; ++i) co_await WaitFrame();
  co_await WaitEndOfFrame();
  // The flush brings the label to its new height before that height is read for the contents.
  Layout::Flush();
  contentsRect->SetSize({contentsRect->Size().x, recordText->GetNode()->Size().y + margin});
  recordText->GetComponent<SizeFitter>()->SetEnabled(false);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
