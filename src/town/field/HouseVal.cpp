/*
 * Runs a single standing house: its link to the catalogue, its room for people and its part-time
 * job. A job goes from ArbeitStart to ArbeitGet, which pays once the roster reports it complete
 * and then resets it through ArbeitStop. Stopping directly ends the job without pay.
 */
#include "town/field/HouseVal.h"

#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/SharedControl.h"
#include "town/Uid.h"
#include "town/clock/TimeTick.h"
#include "town/field/JobPay.h"

namespace VellPackage::Tycoon {

void Describe(EnumBuilder<HouseStateType>& type) {
  using enum HouseStateType;
  type.Values<Active, Suspended, UnderConstruct>();
}

void HouseVal::Describe(TypeBuilder<HouseVal>& type) {
  using T = HouseVal;
  type.Fields<&T::houseID, &T::uid, &T::state, &T::pos, &T::playerInHouse, &T::peopleInHouse>();
  type.OptionalFields<&T::contentsData>();
  type.Fields<&T::lastEffectTick, &T::arbeitPlayer, &T::sideBonueEffect>();
}

int HouseVal::MakeUID() { return NextUID(lastUID); }

// The parameter has been moved from by the time the row is looked up, hence the explicit member.
HouseVal::HouseVal(std::string houseID, HousePos pos, Ref<Object> contents)
    : houseID(std::move(houseID)), pos(pos), contentsData(std::move(contents)), _const(House::dict.at(this->houseID)) {
  uid = MakeUID();
}

const House* HouseVal::Const() const {
  // The cached row is fetched again when it is null or when an upgrade has changed the id.
  if (!_const || _const->id != houseID) _const = House::dict.at(houseID);
  return _const;
}

bool HouseVal::HasSpaceTo(const Ref<Adoptor::People>& p) const {
  // Club players and visitors have separate limits, so a house full of one can still take the
  // other.
  if (p->IsClubPlayer()) return std::ssize(playerInHouse) < Const()->playerCapacity;
  return p->charUID == Adoptor::People::kPasserBy && std::ssize(peopleInHouse) < Const()->peopleCapacity;
}

Cost JobPay(const HouseVal& house, int workers) {
  // The bonus is added per worker: a salary of 100 with a bonus of 10 brings 330 for three.
  const Cost wage = house.Const()->arbeitOption.salary + static_cast<float>(SharedControl::Instance->GetJobPayBonus());
  return wage * static_cast<float>(workers);
}

bool HouseVal::ArbeitStart() {
  if (arbeitPlayer.isArbeit || arbeitPlayer.playerList().empty()) return false;
  arbeitPlayer.isArbeit = true;
  arbeitPlayer.startTicTime = TimeTick::Tick();
  return true;
}

bool HouseVal::ArbeitStop() {
  if (!arbeitPlayer.isArbeit) return false;
  arbeitPlayer.startTicTime = 0;
  arbeitPlayer.isArbeit = false;
  return true;
}

bool HouseVal::ArbeitGet() {
  if (!arbeitPlayer.CheckArbeitComplete()) return false;
  // A copy, because RemovePlayer changes the roster during the loop. Those who leave are still
  // paid for this job.
  const std::vector workers = arbeitPlayer.playerList();
  Wallet::Instance->AddCredit({JobPay(*this, std::ssize(workers))});
  ArbeitStop();
  for (const Ref<Adoptor::Character>& worker : workers) {
    if (SharedControl::Instance->IsLeavingJob(worker)) arbeitPlayer.RemovePlayer(worker);
  }
  return true;
}

}  // namespace VellPackage::Tycoon
