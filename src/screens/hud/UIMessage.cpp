/*
 * Feeds the news ticker from the message list of the town state. A change in the list rewrites the
 * whole label and picks the line to show next, and the update rolls the label there when the
 * line's time is up. The stored line number must stay below the entry count, so it returns to 0
 * wherever it could run past the end.
 */
#include "screens/hud/UIMessage.h"

#include "club/state/TycoonStateSB.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

int EntryCount() { return static_cast<int>(TycoonStateSB::Instance->messageEntry.size()); }

}  // namespace

void UIMessage::Describe(TypeBuilder<UIMessage>& type) {
  using T = UIMessage;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::contents, &T::messageText, &T::lineYInterval, &T::lineSkipTime, &T::contentsObj>();
  type.Methods<&T::OnLocalize>();
}

void UIMessage::DoOnEnable() {
  TycoonStateSB::Instance->OnNewMessageEnter.AddListener(this, &UIMessage::OnMessageEntryChange);
  // A roll left from before would otherwise keep moving the label away from the position set
  // below.
  tween.Kill();
  // The news may have been cleared while the ticker was away.
  if (currentLineNum >= EntryCount()) currentLineNum = 0;
  contents->SetAnchoredPosition({0, lineYInterval * currentLineNum});
  UpdateMessage();
}

void UIMessage::DoOnDisable() {
  if (!TycoonStateSB::Instance) return;
  TycoonStateSB::Instance->OnNewMessageEnter.RemoveListener(this, &UIMessage::OnMessageEntryChange);
}

void UIMessage::UpdateMessage() {
  std::string lines;
  for (const MessageEntry& entry : TycoonStateSB::Instance->messageEntry) lines += entry.ToString() + '\n';
  messageText->SetText(lines);
}

void UIMessage::OnMessageEntryChange(int changeNum) {
  UpdateMessage();
  if (EntryCount() == 0) return;
  // Makes the wait count from time zero, so the chosen line normally rolls in on the next update.
  lastLineSkipTime = 0;
  if (changeNum >= 0) {
    currentLineNum = changeNum;
  } else if (currentLineNum >= EntryCount()) {
    currentLineNum = 0;
  }
}

void UIMessage::OnUpdate(float, float, float currentTime, float) {
  constexpr float kRollSeconds = 0.5f;
  contentsObj->SetActive(EntryCount() > 0);
  if (EntryCount() == 0 || currentTime <= lastLineSkipTime + lineSkipTime) return;
  lastLineSkipTime = currentTime;
  tween.Kill();
  tween = Tween::AnchoredMoveY(contents, lineYInterval * currentLineNum, kRollSeconds);
  if (++currentLineNum >= EntryCount()) currentLineNum = 0;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
