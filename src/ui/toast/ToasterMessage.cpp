/*
 * Queues toasts as children of storeAnchor and shows them one at a time under displayAnchor.
 * PopMessage builds a toast and SetObject queues it; the Display routine then moves the oldest
 * across, two seconds apiece, until the queue is empty. While isPoped is set a routine is working
 * through the queue, so a new toast only has to join it. While waiting is set, for half a second
 * after creation, toasts are queued but not shown.
 */
#include "ui/toast/ToasterMessage.h"

#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "core/utility/TransformExtension.h"
#include "core/utility/Utility.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/layout/Layout.h"
#include "ui/tutorial/menus/TutorialMenuManager.h"

namespace VellPackage {

void ToasterMessage::Describe(TypeBuilder<ToasterMessage>& type) {
  using T = ToasterMessage;
  type.Base<Component>();
  type.Fields<&T::storeAnchor, &T::displayAnchor, &T::msgPrefab, &T::anim>();
}

void ToasterMessage::OnCreated() {
  constexpr float kStartDelay = 0.5f;
  Instance = this;
  waiting = true;
  CallAfter(kStartDelay, [this] { WaitTime(); });
}

void ToasterMessage::OnDisabled() {
  StopAllRoutines();
  // The stopped routine can no longer reset this flag. Left true, it would make SetObject queue
  // toasts that no routine shows.
  isPoped = false;
  if (displayAnchor) TransformExtension::Clear(displayAnchor);
}

void ToasterMessage::LateUpdate() { StandBelowLessonWords(); }

void ToasterMessage::WaitTime() {
  waiting = false;
  // Needs waiting to be false already, since TellFileLosses returns while it is set.
  TellFileLosses();
  if (storeAnchor->ChildCount() > 0) RestartDisplay();
}

void ToasterMessage::PopMessage(const std::string& msgText, const Sprite* img, const std::string& soundName) {
  const Handle<Node> toast = Instantiate(msgPrefab);
  toast->SetWorldPosition(storeAnchor->WorldPosition());
  toast->GetComponent<ToasterMessageWithImageText>()->Init(img, msgText, soundName);
  SetObject(toast);
}

void ToasterMessage::TellFileLosses() {
  // Returns before the losses are taken, so those that come too early are left for WaitTime to
  // tell.
  if (!Instance || Instance->waiting) return;
  using enum KeyValueFileLoss::Kind;
  for (const KeyValueFileLoss& loss : TakeKeyValueFileLosses()) {
    const char* const key = loss.kind == TooLarge     ? "fileRefused"
                            : loss.kind == Unreadable ? "fileUnreadable"
                                                      : "fileLinesLost";
    Instance->PopMessage(Format(Localization::Get(key), EscapeMarkup(loss.file.string()), loss.lines), nullptr, "warn");
  }
}

void ToasterMessage::SetObject(Handle<Node> messageObj) {
  constexpr int kMostWaiting = 4;
  // The toast on display hangs under displayAnchor and is not counted here. With four queued,
  // child 0 goes and the new one makes four again.
  if (storeAnchor->ChildCount() >= kMostWaiting) storeAnchor->Child(0)->DestroyNow();
  TransformExtension::SetParentAndPosRot(messageObj, storeAnchor, Vec3(0), Vec3(0));
  // A running display reaches the new toast by itself, and after the wait WaitTime starts one.
  if (isPoped || waiting) return;
  SetActive(true);
  RestartDisplay();
}

void ToasterMessage::RestartDisplay() {
  // A routine in its tail must end here, or it would clear displayAnchor half a second later with
  // the new toast on it.
  StopAllRoutines();
  StartRoutine(Display());
}

Routine ToasterMessage::Display() {
  constexpr float kShownSeconds = 2;
  constexpr float kTailSeconds = 0.5f;
  while (storeAnchor->ChildCount() > 0) {
    ShowOldest();
    co_await Utility::WaitForRealSeconds(kShownSeconds);
  }
  // Reset before the tail, because the loop has ended: a toast that arrives now has to restart the
  // display.
  isPoped = false;
  co_await Utility::WaitForRealSeconds(kTailSeconds);
  TransformExtension::Clear(displayAnchor);
}

void ToasterMessage::ShowOldest() {
  GetNode()->SetAsLastSibling();
  TransformExtension::Clear(displayAnchor);
  const Handle<Node> toast = storeAnchor->Child(0);
  // The change of parent also takes the toast out of the queue, which lets the loop in Display
  // come to its end.
  TransformExtension::SetParentAndPosRot(toast, displayAnchor, Vec3(0), Vec3(0));
  isPoped = true;
  anim->Play("pop", 0, 0);
  if (const auto message = toast->GetComponent<ToasterMessageWithImageText>()) message->PopSound();
}

void ToasterMessage::StandBelowLessonWords() {
  constexpr float kGap = 12;  // Units between the words and the toast.
  if (!displayAnchor) return;
  // Read once, before the first shift, so that the drops of successive frames do not add up.
  if (!restingPlace) restingPlace = displayAnchor->AnchoredPosition();
  float drop = 0;
  if (displayAnchor->ChildCount() > 0) {
    // Words that have come this frame are measured as they will be drawn.
    Layout::Flush();
    // Measured from its dropped place, the toast would no longer overlap the words and would jump
    // back up on the next frame.
    displayAnchor->SetAnchoredPosition(*restingPlace);
    const Rect toast = Canvas::ScreenRect(*displayAnchor->Child(0));
    for (const Rect& words : TutorialMenuManager::Instance()->WordsOnScreen()) {
      if (!words.Intersection(toast).IsEmpty()) drop = std::max(drop, toast.max.y - words.min.y);
    }
  }
  // A toast whose top is at 900 over words whose bottom is at 860 drops 40 pixels; at 2 pixels per
  // unit that is 20 units, and 32 with the gap.
  displayAnchor->SetAnchoredPosition(*restingPlace - Vec2(0, drop > 0 ? drop / Canvas::PixelsPerUnit() + kGap : 0));
}

void ToasterMessageWithImageText::Describe(TypeBuilder<ToasterMessageWithImageText>& type) {
  using T = ToasterMessageWithImageText;
  type.Base<Component>();
  type.Fields<&T::img, &T::msgTextMesh>();
}

void ToasterMessageWithImageText::Init(const Sprite* spr, const std::string& msg, const std::string& soundName) {
  img->SetSprite(spr);
  img->SetActive(spr != nullptr);
  msgTextMesh->SetText(msg);
  _popSound = soundName;
}

void ToasterMessageWithImageText::PopSound() {
  if (!_popSound.empty()) Audio::PlayOneShot(_popSound);
}

void ToasterAnchor::Describe(TypeBuilder<ToasterAnchor>& type) {
  type.Base<UpdatableBehaviour>();
  type.Field<&ToasterAnchor::target>().Optional();
}

void ToasterAnchor::OnUpdate(float, float, float, float) {
  if (target && target->WorldPosition() != myTrans->WorldPosition()) myTrans->SetWorldPosition(target->WorldPosition());
}

}  // namespace VellPackage
