#pragma once

#include "core/frame/UpdatableBehaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The news ticker: all entries stand in one label, which rolls up a line at a time behind a window.
class UIMessage : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<UIMessage>& type);

  void UpdateMessage();
  // With the index of a new or replaced entry, which is shown next; negative after entries were removed.
  void OnMessageEntryChange(int changeNum);
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Node> contents;
  Handle<Label> messageText;
  float lineYInterval = 0;   // The height of a line.
  float lineSkipTime = 0;    // Seconds a line.
  Handle<Node> contentsObj;  // Hidden while there is no news.

 private:
  void OnLocalize() { UpdateMessage(); }
  void DoOnEnable() override;
  void DoOnDisable() override;

  Tween tween;
  int currentLineNum = 0;  // The line that is shown next.
  float lastLineSkipTime = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
