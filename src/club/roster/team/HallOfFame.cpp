/*
 * Replaces a category's record holder when a retiring player beats him. Consider goes through a
 * table of categories and stops at the first record, so the order of the rows decides where a
 * player with several records is entered.
 */
#include "club/roster/team/HallOfFame.h"

#include "club/roster/Player.h"
#include "club/tables/PrefSoftBall.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/clock/TimeTick.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void HallOfFame::Entity::Describe(TypeBuilder<Entity>& type) {
  type.Fields<&Entity::uid, &Entity::uName, &Entity::record, &Entity::appearance>();
}

// The look is cloned, so later changes to the player's own do not reach the hall.
HallOfFame::Entity::Entity(const Player& player, float record)
    : uid(player.uid), uName(player.uName()), record(record), appearance(Clone(player.appearance)) {}

bool HallOfFame::Entity::IsValide(const Ref<Entity>& entity) {
  // A default-made Entity has uid 0 and no name, and so counts as no holder.
  return entity && entity->uid > 0 && !entity->uName.empty();
}

void HallOfFame::Describe(TypeBuilder<HallOfFame>& type) {
  using T = HallOfFame;
  type.Fields<&T::hrPlayer, &T::htPlayer, &T::soPlayer, &T::rbiPlayer, &T::wPlayer, &T::ptPlayer, &T::cndPlayer,
              &T::powPlayer, &T::agiPlayer, &T::chmPlayer, &T::ctrPlayer>();
}

void HallOfFame::Consider(const Player& player) {
  const PrefSoftBall& pref = *PrefSoftBall::Instance;
  const struct {
    // Refers to the member itself, so the assignment in the loop changes the hall and not just the
    // table.
    Ref<Entity>& holder;
    float value;
    float minimum;
  } categories[] = {
      {hrPlayer, player.record->GetRecord(PlayerRecordType::h_hr), pref.hofMinHr},
      {soPlayer, player.record->GetRecord(PlayerRecordType::p_so), pref.hofMinSo},
      {rbiPlayer, player.record->GetRecord(PlayerRecordType::h_rbi), pref.hofMinRbi},
      {ptPlayer, static_cast<float>(TimeTick::Tick() - player.playStartTick), pref.hofMinPt},
      {powPlayer, static_cast<float>(player.stats->FinalPow()), pref.hofMinPow},
      {agiPlayer, static_cast<float>(player.stats->FinalAgi()), pref.hofMinAgi},
      {ctrPlayer, static_cast<float>(player.stats->FinalCtr()), pref.hofMinCtr},
      {chmPlayer, static_cast<float>(player.stats->FinalChm()), pref.hofMinChm},
  };
  for (const auto& [holder, value, minimum] : categories) {
    // A tie is not enough: with a minimum of 30 and no holder, 30 fails and 31 enters, and a later
    // 31 leaves him in place.
    if (value > (Entity::IsValide(holder) ? holder->record : minimum)) {
      holder = MakeRef<Entity>(player, value);
      return;
    }
  }
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
