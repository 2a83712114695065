#pragma once

#include <optional>

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Animator;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace VellPackage {

// Shows short messages one after another, each for two seconds of real time, whatever menus open or close meanwhile.
// There is one in a scene.
class ToasterMessage : public Component {
 public:
  static void Describe(TypeBuilder<ToasterMessage>& type);

  // The text is shown as it is given.
  void PopMessage(const std::string& msgText, const Sprite* img = nullptr, const std::string& soundName = "");
  // Queues a toast that is already made. When four are waiting, the oldest of them is dropped.
  void SetObject(Handle<Node> messageObj);
  // Tells the player what damaged files of the game's own have lost, once a scene's toaster is there to say it.
  static void TellFileLosses();

  static inline Handle<ToasterMessage> Instance;
  Handle<Node> storeAnchor;  // Its children are the queue, oldest first.
  Handle<Node> displayAnchor;
  Handle<Node> msgPrefab;
  Handle<Animator> anim;
  bool isPoped = false;
  bool waiting = true;

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  void LateUpdate() override;
  void WaitTime();
  void RestartDisplay();
  Routine Display();
  void ShowOldest();
  // A toast that would lie over the words of a lesson's step stands below them.
  void StandBelowLessonWords();

  std::optional<Vec2> restingPlace;  // of the display anchor
};

// One toast: a text with an optional picture and sound.
class ToasterMessageWithImageText : public Component {
 public:
  static void Describe(TypeBuilder<ToasterMessageWithImageText>& type);

  void Init(const Sprite* spr, const std::string& msg, const std::string& soundName);
  void PopSound();

  Handle<Image> img;
  Handle<Label> msgTextMesh;

 private:
  std::string _popSound;
};

// Keeps its node at the place of another.
class ToasterAnchor : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<ToasterAnchor>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Node> target;

 protected:
  void OnCreated() override { myTrans = GetNode(); }

 private:
  Handle<Node> myTrans;
};

}  // namespace VellPackage
