/*
 * Keeps the players assigned to a job and measures its progress in game ticks. No timer runs here:
 * completion, percentage and remaining time are worked out on each call from startTicTime, the
 * current tick and a fixed length of one week, so progress stands still whenever the tick does.
 */
#include "town/field/Arbeit.h"

#include <algorithm>

#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTick.h"

namespace VellPackage::Tycoon {

void ArbeitOption::Describe(TypeBuilder<ArbeitOption>& type) {
  type.Fields<&ArbeitOption::maxJobCount, &ArbeitOption::salary>();
}

void ArbeitPlayer::Describe(TypeBuilder<ArbeitPlayer>& type) {
  using T = ArbeitPlayer;
  type.Fields<&T::_player, &T::startTicTime, &T::isArbeit>();
}

void ArbeitPlayer::AddPlayer(Ref<Adoptor::Character> player) {
  _player.push_back(std::move(player));
  OnPlayerChange.Raise();
}

void ArbeitPlayer::RemovePlayer(Ref<Adoptor::Character> player) {
  // Removes one entry at most, and the event below is raised even when the player was not found.
  if (const auto found = std::ranges::find(_player, player); found != _player.end()) _player.erase(found);
  OnPlayerChange.Raise();
}

bool ArbeitPlayer::CheckArbeitComplete() const { return isArbeit && currentTime() - startTicTime >= completeTime(); }

float ArbeitPlayer::GetPercentTime() const {
  return Clamp01(static_cast<float>(currentTime() - startTicTime) / static_cast<float>(completeTime()));
}

std::string ArbeitPlayer::GetRemainTimeToString() const {
  const PrefTycoon& clock = *PrefTycoon::Instance;
  // An overdue job counts as 0 ticks and reads 00:00. With 240 ticks a day, 10 an hour and 6
  // minutes per tick, 493 ticks give 2 days, 1 hour and 18 minutes.
  const int ticks = std::max(startTicTime + completeTime() - currentTime(), 0);
  const int days = TimeTick::Quotient(ticks, clock.tickPerDay);
  const int hours = TimeTick::GetHour(ticks);
  const int minutes = TimeTick::Remainder(ticks, clock.tickPerHour) * clock.minutePerTick;
  if (days == 0) return Format("{0:00}:{1:00}", hours, minutes);
  return Format("{0}{1} {2:00}:{3:00}", days, Localization::Get("day"), hours, minutes);
}

int ArbeitPlayer::completeTime() { return PrefTycoon::Instance->tickPerWeek; }

int ArbeitPlayer::currentTime() { return TimeTick::Tick(); }

}  // namespace VellPackage::Tycoon
