/*
 * Drives furniture, machines and props while a person performs at an action point.
 * FieldActionPoint calls StartAction and EndAction on the components of its node, and what the
 * first one sets up the second takes down. The prop actions share a base that remembers the
 * performer's attach points between the two calls, and the running action instead binds the
 * performer to a timeline and moves that person in every late update.
 */
#include "people/actions/FieldActionMotions.h"

#include "core/utility/TransformExtension.h"
#include "engine/animation/Animator.h"
#include "engine/animation/timeline/TimelinePlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "people/crowd/PeopleEntityControl.h"
#include "people/figures/CharAttachPoint.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

constexpr int kBatPoint = 0, kBallPoint = 1;
constexpr int kFigureTrack = 1;

void PlayFromStart(Animator& animator, const std::string& state) {
  // The animator may be switched off, as OnEnabled leaves it for the prop machines, so it is
  // enabled before it is told to play.
  animator.SetEnabled(true);
  animator.Play(state, 0, 0);
}

}  // namespace

void FieldActionAnimatior::Describe(TypeBuilder<FieldActionAnimatior>& type) {
  using T = FieldActionAnimatior;
  type.Base<Component>();
  type.Fields<&T::targetAnim, &T::idleAnimName, &T::animName>();
}

void FieldActionAnimatior::OnEnabled() {
  if (idleAnimName.empty()) targetAnim->SetEnabled(false);
}

void FieldActionAnimatior::StartAction(Handle<PeopleEntityControl>) { PlayFromStart(*targetAnim, animName); }

void FieldActionAnimatior::EndAction(Handle<PeopleEntityControl>) {
  idleAnimName.empty() ? targetAnim->SetEnabled(false) : targetAnim->Play(idleAnimName);
}

void FieldActionWithProps::Describe(TypeBuilder<FieldActionWithProps>& type) {
  type.Base<Component>();
  type.Fields<&FieldActionWithProps::anim, &FieldActionWithProps::animName>();
}

void FieldActionWithProps::OnEnabled() { anim->SetEnabled(false); }

void FieldActionWithProps::StartAction(Handle<PeopleEntityControl> people) {
  chaAttachPoint = people->GetComponent<CharAttachPoint>();
  PlayFromStart(*anim, animName);
}

void FieldActionWithProps::Hand(int attachPoint, Handle<Node> prop, Vec3 offset) {
  // Empty outside an action, and also when the performer has no CharAttachPoint. The action then
  // goes on without props.
  if (!chaAttachPoint) return;
  // The performer gets a copy, so the prop's own node stays in place as the pattern for the next
  // use. The copy is activated because the pattern may be kept inactive.
  const Handle<Node> copy = Instantiate(prop);
  copy->SetActive(true);
  chaAttachPoint->Attach(attachPoint, copy, offset);
}

void FieldActionWithProps::RemoveProps() {
  if (chaAttachPoint) chaAttachPoint->RemoveAllAttach();
}

// The machine's clip may run on, and must not hand a ball to someone who has walked away.
void FieldActionWithProps::EndAction(Handle<PeopleEntityControl>) {
  // This has to come before the handle is cleared, since RemoveProps finds the props through it.
  // In the other order they would stay on the person.
  RemoveProps();
  chaAttachPoint = nullptr;
}

void FieldActionBowling::Describe(TypeBuilder<FieldActionBowling>& type) {
  using T = FieldActionBowling;
  type.Base<FieldActionWithProps>();
  type.Fields<&T::ballObj, &T::ballOffset>();
  type.Methods<&T::BallAttachToHand, &T::RemoveBall>();
}

void FieldActionBowling::BallAttachToHand() { Hand(kBallPoint, ballObj, ballOffset); }

void FieldActionTHitting::Describe(TypeBuilder<FieldActionTHitting>& type) {
  type.Base<FieldActionWithProps>();
  type.Fields<&FieldActionTHitting::batObject, &FieldActionTHitting::batOffset>();
}

void FieldActionTHitting::StartAction(Handle<PeopleEntityControl> people) {
  // The base goes first because it finds the performer's attach points. Before that, Hand would
  // return without giving the bat, or use a handle that isn't this performer's.
  FieldActionWithProps::StartAction(people);
  Hand(kBatPoint, batObject, batOffset);
}

void FieldActionTRunning::Describe(TypeBuilder<FieldActionTRunning>& type) {
  type.Base<UpdatableBehaviour>();
  type.Fields<&FieldActionTRunning::playableDirector, &FieldActionTRunning::animAnchor>();
}

FieldActionTRunning::FieldActionTRunning() {
  // Following the anchor is the only work per frame, and it belongs to the late pass, so the
  // ordinary update is turned off.
  onUpdate = false;
  onLateUpdate = true;
}

void FieldActionTRunning::DoOnEnable() {
  // The flag keeps the timeline from starting by itself when it is enabled, and Stop ends a run
  // that has already begun. It should play only between StartAction and EndAction.
  playableDirector->playOnEnable = false;
  playableDirector->Stop();
}

void FieldActionTRunning::StartAction(Handle<PeopleEntityControl> people) {
  targetTrans = people->GetNode();
  timeline = playableDirector->timeline;
  // Bound before Play, so the track has its figure from the first moment of the run.
  playableDirector->Bind(kFigureTrack, targetTrans);
  playableDirector->Play();
}

void FieldActionTRunning::OnLateUpdate(float, float, float, float) {
  if (targetTrans) TransformExtension::MatchCoodiExceptScale(targetTrans, animAnchor);
}

void FieldActionTRunning::EndAction(Handle<PeopleEntityControl>) {
  // From here OnLateUpdate leaves the person alone. If the handle were kept, each frame would pull
  // someone who is walking away back to the anchor.
  targetTrans = nullptr;
  playableDirector->Bind(kFigureTrack, nullptr);
  playableDirector->Stop();
}

}  // namespace VellPackage::Tycoon::Adoptor
