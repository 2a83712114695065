/*
 * Drives the career by the game's clock and by the real calendar. OnEnabled subscribes the
 * handlers; each tick then saves on the hour, runs at most one event and applies the house
 * effects, while each new game day restocks the shop and the recruits, closes the gift shop's
 * books, redraws overdue events and saves. A new real day moves the attendance streak on instead.
 * The due ticks live in the career, so they are saved with it, and events reach the screens as FSM
 * messages.
 */
#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/GameCoreState.h"
#include "club/career/UserData.h"
#include "club/career/calendar/Alarms.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/state/MenuMedia.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Const.h"
#include "club/tables/PrefSoftBall.h"
#include "core/fsm/FsmEntity.h"
#include "engine/base/Strings.h"
#include "people/items/HouseBeautyInfo.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTickControl.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// One of the events that come back at drawn ticks.
struct RecurringEvent {
  int UserData::*dueTick;
  int (SharedControlSB::*draw)(int tick) const;

  int DueTick() const { return (*UserData::Instance).*dueTick; }
  void Reschedule() const {
    const SharedControlSB& rules = *SharedControlSB::Instance;
    int tick = 0;
    // Draws again until the tick is free of the post, the advert and the sudden match. The event's
    // own old tick is refused too, since dueTick changes only after the loop. The tick of a forced
    // retirement is not compared.
    do {
      tick = (rules.*draw)(TimeTick::Tick());
    } while (rules.CheckTimeClush(tick));
    (*UserData::Instance).*dueTick = tick;
  }
};

constexpr RecurringEvent kPost{&UserData::nextSnsEvent, &SharedControlSB::GetNextPlayerSnsTick};
constexpr RecurringEvent kSuddenMatch{&UserData::nextSuddenEventMatch, &SharedControlSB::GetNextSuddenMatchTick};
constexpr RecurringEvent kAdvert{&UserData::nextSponsorADEvent, &SharedControlSB::GetNextSponsorAdTick};

void AskForAdvert() {
  const auto sponsors = SharedControlSB::MakeAdSponsorList();
  // With no sponsor to pick, this advert lapses; the next one is already scheduled, because
  // RunEventAt reschedules before it asks.
  if (sponsors.empty()) return;
  MenuMedia::SetSelectedAdSponsor(DrawFrom(sponsors));
  FsmEntity::SendEvent("SPONSOR_AD");
}

void AskForPost() {
  const PlayerList players = SharedControlSB::MakeSNSPlayerList();
  if (players.empty()) return;
  MenuMedia::snsSelectedPlayer = DrawFrom(players);
  FsmEntity::SendEvent("PLAYER_SNS");
}

void AnnounceRetirement() {
  TycoonStateSB::Instance->retirementPlayer = SharedControlSB::Instance->FindForcedRetirementPlayer();
  if (TycoonStateSB::Instance->retirementPlayer) FsmEntity::SendEvent("FORCED_RETIREMENT");
}

// A tick has room for one event.
void RunEventAt(int tick) {
  // The order is the priority. The retirement tick is drawn without regard to the others, so on a
  // shared tick it gives way, and the next morning draws afresh.
  if (tick == kSuddenMatch.DueTick()) {
    kSuddenMatch.Reschedule();
    FsmEntity::SendEvent("SUDDEN_MATCH");
  } else if (tick == kAdvert.DueTick()) {
    kAdvert.Reschedule();
    AskForAdvert();
  } else if (tick == kPost.DueTick()) {
    kPost.Reschedule();
    AskForPost();
  } else if (tick == UserData::Instance->nextForcedRetirementEvent) {
    AnnounceRetirement();
  }
}

void OpenForTheDay(const Ref<HouseVal>& house) {
  if (Contains(house->houseID, "hBeauty")) house->contentsData = MakeRef<HouseBeautyInfo>(house);
  if (!Contains(house->houseID, "Gift")) return;
  const Ref<HouseGiftShopInfo> books = house->contentsData.As<HouseGiftShopInfo>();
  books->DayEnd();
  // Days count from 0, so the month is closed on the first morning of the next one, after DayEnd
  // has closed its last day.
  if (TimeTick::GetDay(TimeTick::Tick()) == 0) books->MonthEnd();
}

void RefillRecruitPools(UserData& career) {
  constexpr size_t kShortQueue = 2;
  career.faPlayer = SharedControlSB::Instance->MakeFAPlayer();
  // The free agents are replaced daily, but the recruit queue is kept and only added to when 2 or
  // fewer are left in it.
  if (career.entryPlayer.size() > kShortQueue) return;
  std::ranges::copy(SharedControlSB::Instance->MakeEntryPlayer(), std::back_inserter(career.entryPlayer));
}

int DrawRetirementTick() {
  constexpr int kEarliest = 6, kSpread = 68;
  if (!SharedControlSB::Instance->FindForcedRetirementPlayer()) return 0;
  // The upper end of Range is exclusive, so the event falls 6 to 73 ticks from now. The 0 returned
  // above means that none is due.
  return TimeTick::Tick() + kEarliest + Random::Range(0, kSpread);
}

}  // namespace

// This runs before Init, so the first load's new real day is heard.
void GameCoreState::OnEnabled() {
  if (std::exchange(timeEventIsInited, true)) return;
  TimeTickControl::OnDayStart.AddListener(this, &GameCoreState::OnNewDayStart);
  TimeTickControl::OnDayNoon.AddListener(this, &GameCoreState::OnDayNoon);
  TimeTickControl::OnTickChange.AddListener(this, &GameCoreState::OnTimeTickChange);
  OnRealNewDay.AddListener(this, &GameCoreState::RealNewDayStart);
  TutorialManager::OnTutorialEnd.AddListener(this, &GameCoreState::OnTutorialEnd);
}

void GameCoreState::OnDisabled() {
  ModelStable::OnDisabled();
  TimeTickControl::OnDayStart.RemoveListenersOf(this);
  TimeTickControl::OnDayNoon.RemoveListenersOf(this);
  TimeTickControl::OnTickChange.RemoveListenersOf(this);
  OnRealNewDay.RemoveListenersOf(this);
}

void GameCoreState::OnTimeTickChange(int tick) {
  constexpr size_t kFewestClubs = 10;
  // Ticks are ignored until a career with enough clubs is there, so nothing is saved or run on a
  // half-made one.
  if (!userData || userData->teamDatas.size() < kFewestClubs) return;
  if (tick % PrefTycoon::Instance->tickPerHour == 0) SaveDataWithModifiedFlag();
  RunEventAt(tick);
  // A copy, since a listener may build or pull down.
  for (const Ref<HouseVal>& house : Field::Houses(userData->field->houseDatas)) {
    SharedControlSB::Instance->CheckAndConsumeHouseEffect(tick, house);
  }
}

void GameCoreState::OnNewDayStart() {
  userData->shop = SharedControlSB::Instance->ReloadShopItem();
  std::ranges::for_each(userData->field->houseDatas, OpenForTheDay);
  SharedControlSB::MakeFriendlyGameList();
  for (const RecurringEvent& event : {kPost, kSuddenMatch, kAdvert}) {
    // Events fire only when the tick equals their due tick, so one that lies in the past, such as
    // the 0 of a new career, would never come up without a new draw.
    if (event.DueTick() < TimeTick::Tick()) event.Reschedule();
  }
  RefillRecruitPools(*userData);
  userData->nextForcedRetirementEvent = DrawRetirementTick();
  TycoonStateSB::Instance->ClearMessage();
  UpdateAlarms();
  // Saving comes last so that the file holds the new shop, recruits, due ticks and alarm flags
  // together.
  SaveUserData();
  SaveSaveSlotData();
}

// The streak starts over after the last reward; a reward that was not taken stays due.
void GameCoreState::RealNewDayStart() {
  Flag& flags = *userData->flag;
  const auto replace = [&flags](int days, int from, int to) {
    for (int day = 0; day < days; ++day) {
      if (flags.GetFlag(Const::AttendanceFlag(day)) == from) flags.SetFlag(Const::AttendanceFlag(day), to);
    }
  };
  // With 7 rewards, a streak of 3 marks days 0 to 2 as due where their flag is still 0 and leaves
  // taken ones alone. The eighth day exceeds 7: the taken flags of days 0 to 6 go back to 0, the
  // streak becomes 1 and only day 0 is marked.
  int streak = flags.GetFlag(Const::attCountFlag) + 1;
  if (streak > std::ssize(PrefSoftBall::Instance->attReward)) {
    replace(streak - 1, Const::kAttendanceTaken, 0);
    streak = 1;
  }
  flags.SetFlag(Const::attCountFlag, streak);
  replace(streak, 0, Const::kAttendanceDue);
  userData->ResetRewardAdTime();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
