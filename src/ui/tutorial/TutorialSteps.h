#pragma once

#include "ui/tutorial/TutorialAction.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine

// The steps that any tutorial menu can hold. A name that the menu manager does not know makes a step do nothing.
namespace VellPackage {

class Tab;

// Lifts a named element out of its screen, above the tutorial's shade, until the last step has ended.
class TuaAttachTransform : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaAttachTransform>& type);
  void Close() override;

  std::string uiName;
  Handle<Node> newParent;
  bool beforeRefreshParent = false;

 private:
  void Act() override;

  bool isMoved = false;
};

class TuaReturnTransform : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaReturnTransform>& type);

  std::string uiName;

 private:
  void Act() override;
};

class TuaClickNamedBtn : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaClickNamedBtn>& type);

  std::string btnName;

 private:
  void Act() override;
};

class TuaDelay : public TutorialAction {
 public:
  static void Describe(TypeBuilder<TuaDelay>& type);
  void Next(EndCallback endCallback) override;
  void Close() override { StopAllRoutines(); }

  float waitTime = 0;  // Scaled seconds.

 private:
  Routine WaitForTime();

  EndCallback _endCallback;
};

class TuaDestroyUI : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaDestroyUI>& type);
  static void DestroyNamedUI(const std::string& name);

  std::string uiName;

 private:
  void Act() override { DestroyNamedUI(uiName); }
};

// Sends an event to the game flow.
class TuaFsmEvent : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaFsmEvent>& type);

  std::string eventName;

 private:
  void Act() override;
};

class TuaObjectActive : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaObjectActive>& type);

  Handle<Node> target;
  bool enableTarget = true;

 private:
  void Act() override { target->SetActive(enableTarget); }
};

class TuaSetInstantFlag : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaSetInstantFlag>& type);

  std::string flagName;
  int flagValue = 0;

 private:
  void Act() override;
};

class TuaSetInstantStringFlag : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaSetInstantStringFlag>& type);

  std::string flagName;
  std::string flagValue;

 private:
  void Act() override;
};

class TuaTabSelect : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaTabSelect>& type);

  Handle<Tab> tab;
  int index = 0;

 private:
  void Act() override;
};

class TuaRichTextMessage : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaRichTextMessage>& type);

  Handle<Label> text;
  std::string textCode;
  std::string note;  // The author's memo.

 private:
  void Act() override;
};

// Keeps a marker over a named element. The marker is anchored to the centre of a full-screen parent.
class TuaUIFollow : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<TuaUIFollow>& type);
  void Close() override;

  std::string followUIName;
  Handle<Node> moveTarget;
  Vec3 offset{0};  // World units.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Act() override;
  void LateUpdate() override;
  void FindSource();

  Handle<Camera> uiCam;
  Vec2 screenArea{0};
  Handle<Node> source;
  bool isShown = false;
};

}  // namespace VellPackage
