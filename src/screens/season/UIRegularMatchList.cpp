/*
 * Draws the season as a strip of day slots, with the club's logo standing at the next match. The
 * list reads the current league and stage, gives the slots in use their day, kind and played
 * state, and hides the rest. Slots then look up their own result in the same league. The logo is
 * placed before the strip is scrolled, because the scroll offset is worked out from the logo's
 * position.
 */
#include "screens/season/UIRegularMatchList.h"

#include "club/career/UserData.h"
#include "club/season/GameDays.h"
#include "club/tables/Const.h"
#include "club/tables/Stage.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/layout/Layout.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UIRegularMatchSlot::Describe(TypeBuilder<UIRegularMatchSlot>& type) {
  using T = UIRegularMatchSlot;
  type.Base<Component>();
  type.Fields<&T::slotImage, &T::trophyImg, &T::dayText, &T::typeTex, &T::gemRewardText, &T::gemRewardMark,
              &T::gemRewardCheck>();
  // The sizes follow the indexes used below: `slotState` goes by the played flag, `trophyState` by
  // the final flag and `dayTextColor` by the result code, 0 to 2.
  type.Field<&T::slotState>().Size(2);
  type.Field<&T::trophyState>().Size(2);
  type.Field<&T::dayTextColor>().Size(3);
}

int UIRegularMatchSlot::DayKindOf(GameType gameType) {
  if (!IsPlayoff(gameType)) return kRegularDay;
  // A playoff game of another type than the final counts as a semi-final day.
  return gameType == GameType::Final ? kFinalDay : kSemiFinalDay;
}

void UIRegularMatchSlot::Init(int gameNum, int gameType, bool isPlayed) {
  _gameNum = gameNum;
  _gameType = gameType;
  _isPlayed = isPlayed;
  UpdateUI();
}

void UIRegularMatchSlot::UpdateUI() {
  slotImage->SetSprite(slotState.at(_isPlayed));
  gemRewardMark->SetActive(PaysGemsOnDay(*UserData::Instance->league, _gameNum));
  gemRewardText->SetText(std::to_string(Const::regularMatchGemReward));
  gemRewardCheck->SetActive(_isPlayed);
  ShowDay();
  ShowTrophy();
}

// A day to come shows its number, a played one its result. The codes in `winLoseList` index both
// the words and the colours, so 0 is lost, 1 drawn and 2 won.
void UIRegularMatchSlot::ShowDay() {
  constexpr const char* kResultKeys[] = {"lose", "draw", "win"};
  const std::vector<uint8_t>& results = UserData::Instance->league->winLoseList;
  if (!_isPlayed) {
    // Days count from zero, so day 0 reads "1".
    dayText->SetText(std::to_string(_gameNum + 1));
    dayText->SetColor(dayTextColor.at(0));
  } else if (_gameNum < std::ssize(results)) {
    const uint8_t result = results[_gameNum];
    // A code above `kWon` has neither word nor colour, and using it as an index would run past
    // both lists. The label is emptied instead.
    if (result > League::kWon) return dayText->SetText("");
    dayText->SetText(Localization::Get(kResultKeys[result]));
    dayText->SetColor(dayTextColor.at(result));
  }
}

void UIRegularMatchSlot::ShowTrophy() {
  const bool isPlayoff = _gameType == kSemiFinalDay || _gameType == kFinalDay;
  const bool isFinal = _gameType == kFinalDay;
  trophyImg->SetActive(isPlayoff);
  typeTex->SetText(isPlayoff ? Localization::Get(isFinal ? "final" : "semiFinal") : "");
  // A regular day has its trophy hidden and needs no sprite. Without this return it would be given
  // the semi-final one.
  if (!isPlayoff) return;
  trophyImg->SetSprite(trophyState.at(isFinal));
  // Takes the size from the sprite just set, so it has to come after `SetSprite`.
  trophyImg->SetNativeSize();
}

void UIRegularMatchList::Describe(TypeBuilder<UIRegularMatchList>& type) {
  using T = UIRegularMatchList;
  type.Base<Component>();
  type.Fields<&T::seasonName, &T::rewardText, &T::slots, &T::lines, &T::scroll, &T::contents, &T::left, &T::right,
              &T::teamLogo, &T::teamRect>();
}

void UIRegularMatchList::UpdateUI() {
  const League& league = *UserData::Instance->league;
  const Stage& stage = *league.CurrentStage();
  seasonName->SetText(
      Format("{0} <color=#999999>({1})</color>", Stage::GetLeagueName(league.stageNum), league.stageNum + 1));
  rewardText->SetText(Format("{0} {1} <sprite=\"points\" name=bucks>{2}", Localization::Get("finalWin"),
                             Localization::Get("reward"), stage.winRewardGem));
  ShowClubLogo(teamLogo, UserData::Instance->MyTeam()->id);
  // `currentGameNum` serves both as the number of days played and as the index of the next day.
  teamRect->SetAnchoredPosition(MarkerPlace(league.currentGameNum));
  for (int day = 0; day < std::ssize(slots); ++day) {
    // The strip has a fixed set of slots. Those past the stage's length are hidden and not
    // initialised.
    slots[day]->SetActive(day < stage.regularGameSize);
    if (day < stage.regularGameSize) {
      slots[day]->Init(day, UIRegularMatchSlot::DayKindOf(GameTypeOfDay(league, day)), day < league.currentGameNum);
    }
  }
  for (int day = 0; day < std::ssize(lines); ++day) lines[day]->SetActive(day + 1 < stage.regularGameSize);
  ScrollToMarker(stage.regularGameSize);
}

Vec2 UIRegularMatchList::PlaceOf(int day) const { return slots.at(day)->GetNode()->AnchoredPosition(); }

// Before the first match the logo stands 50 to the left of slot 0. Later it stands midway between
// two slots: with slot 2 at x 200 and slot 3 at x 300, next day 3 gives x 250. After the last slot
// it stands 50 to the right.
Vec2 UIRegularMatchList::MarkerPlace(int nextDay) const {
  constexpr float kBeside = 50, kBelow = 10;
  if (nextDay == 0) return PlaceOf(0) + Vec2(-kBeside, -kBelow);
  if (nextDay < std::ssize(slots)) return (PlaceOf(nextDay - 1) + PlaceOf(nextDay)) / 2.0f;
  return PlaceOf(static_cast<int>(slots.size()) - 1) + Vec2(kBeside, -kBelow);
}

void UIRegularMatchList::ScrollToMarker(int dayCount) {
  constexpr float kEndMargin = 160;
  // Slots have just been switched on or off, so the layout is settled before the width is measured
  // from the last day's place.
  Layout::Flush();
  const float width = PlaceOf(dayCount - 1).x + kEndMargin;
  const float window = right->LocalPosition().x - left->LocalPosition().x;
  const bool scrolls = width > window;
  // A long strip puts the logo mid-window, but stops at its ends. With a window of 800 and a width
  // of 2000, a logo at 1000 gives -600, one at 100 gives 0 and one at 1900 gives -1200. A strip
  // that fits is centred at half the window.
  const float x = scrolls ? -Clamp(teamRect->AnchoredPosition().x - window / 2, 0.0f, width - window) : window / 2;
  contents->SetSizeDelta({width, contents->SizeDelta().y});
  // The pivot goes with the offset above: the left edge for a strip that scrolls, the middle for
  // one that is centred.
  contents->SetPivot({scrolls ? 0 : 0.5f, 0.5f});
  contents->SetAnchoredPosition({x, 0});
  // Stops movement left from an earlier drag, which would carry the strip away from the place just
  // set.
  scroll->SetVelocity(Vec2(0));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
