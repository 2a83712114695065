#pragma once

#include "core/fsm/InitSceneFromPM.h"
#include "ui/menu/tweens/MenuWithAnimator.h"
#include "ui/modal/MenuModal.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// One menu of each kind, moved by the samples' graph.
namespace VellPackage::Sample {

class SampleMenuMain : public MenuWithTween<SampleMenuMain> {
 public:
  static void Describe(TypeBuilder<SampleMenuMain>& type);

  void OnButtonNextScene();
  void OnButtonOption();
  void OnButtonModal();
};

class SampleModalMenu : public MenuModal<SampleModalMenu> {
 public:
  static void Describe(TypeBuilder<SampleModalMenu>& type);
  void Init(const ModalContents& modalContents) override;

  Handle<Label> messageText, yesText, noText, subText;
};

class SampleMenuOption : public MenuWithTween<SampleMenuOption> {
 public:
  static void Describe(TypeBuilder<SampleMenuOption>& type);

  void OnButtonBack();
};

// Shows a sprite of a bundle that was loaded with its scene.
class SampleMenuSub : public MenuWithAnimator<SampleMenuSub> {
 public:
  static void Describe(TypeBuilder<SampleMenuSub>& type);

  void OnButtonPrevScene();

  Handle<Image> image;

 private:
  void OnStart() override;
};

// The place for what follows a menu's life and its back key.
class SampleMenuSubHandler : public Component, public IMenuEventHandler, public IMenuManagerEventHandler {
 public:
  void OnBackEvent() override {}
};

// Keeps the cover down for a second.
class SampleInitSceneSub : public InitSceneFromPM {
 public:
  void InitScene(Action callback) override;

 private:
  void InitEnd();

  Action _callback;
};

// Shows a reference that is filled without data.
class SampleInjectCode : public Component {
 public:
  Handle<Node> myTransform;

 private:
  void OnCreated() override { myTransform = GetNode(); }
};

}  // namespace VellPackage::Sample
