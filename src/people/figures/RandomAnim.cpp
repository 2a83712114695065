/*
 * Moves an animator on from idle states by itself, after a wait or on entry. Entering a state
 * notes a time, updates compare it with the clock, and a move first resets or postpones that time
 * so that the following updates do not repeat it.
 */
#include "people/figures/RandomAnim.h"

#include "core/utility/Utility.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

constexpr float kSwitchFade = 0.1f;

bool IsSwitchDue(float startTime) {
  constexpr float kSecondsBeforeSwitch = 2;
  // A state entered at 10 is due once the clock has passed 12; a start time of 0 is never due.
  return startTime != 0 && Time::Now() > startTime + kSecondsBeforeSwitch;
}

std::string PickLoosening() {
  constexpr int kStateCount = 3;
  // The upper bound is excluded, so 3 gives "l0" to "l2".
  return Format("l{0}", Random::Range(0, kStateCount));
}

}  // namespace

void Describe(EnumBuilder<IdleAndRandomAnim::ActionType>& type) {
  using enum IdleAndRandomAnim::ActionType;
  type.Values<StateMove, Trigger>();
}

void IdleAndRandomAnim::Describe(TypeBuilder<IdleAndRandomAnim>& type) {
  using T = IdleAndRandomAnim;
  type.Fields<&T::idleTime, &T::actionType, &T::branch, &T::branchImmediatly>();
}

void IdleAndRandomAnim::OnStateEnter(Animator& animator, int layer) {
  if (branchImmediatly) return Branch(animator, layer);
  branchTime = Time::Now() + idleTime.PickRand();
}

void IdleAndRandomAnim::OnStateUpdate(Animator& animator, int) {
  constexpr int kBaseLayer = 0;
  // A delayed move plays on layer 0 whatever layer the state is on; an immediate one uses the
  // layer that was entered.
  if (branchTime != 0 && Time::Now() > branchTime) Branch(animator, kBaseLayer);
}

void IdleAndRandomAnim::Branch(Animator& animator, int layer) {
  branchTime = 0;
  const std::string picked = Utility::PickRandom(branch);
  actionType == ActionType::Trigger ? animator.SetTrigger(picked) : animator.Play(picked, layer, 0);
}

void RandomAnim::Describe(TypeBuilder<RandomAnim>& type) {
  using T = RandomAnim;
  type.Fields<&T::prefix, &T::rangeStart, &T::rangeEnd, &T::shuffleWithEnter>();
}

void RandomAnim::OnStateEnter(Animator& animator, int layer) {
  // Without a controller the move is made on entry too, and the zero start time keeps
  // OnStateUpdate from making a second one.
  const bool switchesNow = shuffleWithEnter || !animator.HasController();
  startTime = switchesNow ? 0 : Time::Now();
  if (switchesNow) animator.Play(PickState(), layer, 0);
}

void RandomAnim::OnStateUpdate(Animator& animator, int layer) {
  if (!IsSwitchDue(startTime)) return;
  startTime = 0;
  animator.CrossFade(PickState(), kSwitchFade, layer);
}

std::string RandomAnim::PickState() const { return Format("{0}{1}", prefix, Random::Range(rangeStart, rangeEnd)); }

void RandomAnim2::OnStateEnter(Animator&, int) { startTime = Time::Now(); }

void RandomAnim2::OnStateUpdate(Animator& animator, int layer) {
  constexpr float kRestSeconds = 1000;
  if (!IsSwitchDue(startTime)) return;
  // A start time in the future rests the state without switching it off: after a move at 12 it
  // becomes 1012, so the next move is due past 1014.
  startTime = Time::Now() + kRestSeconds;
  animator.CrossFade(PickLoosening(), kSwitchFade, layer);
}

}  // namespace VellPackage::Tycoon::Adoptor
