#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Label;

// What a local service shows where a platform would put a screen of its own over the game: a template in
// data/Service. It outlives scene loads and takes the back key.
class ServiceDialog : public Component {
 public:
  static void Describe(TypeBuilder<ServiceDialog>& type);
  // `onClosed` is told, once, whether the dialog was accepted. A missing template is reported and gives none.
  static Handle<ServiceDialog> Open(const std::string& name, std::function<void(bool)> onClosed);

  void Accept() { Close(true); }
  // What the back key does.
  virtual void Dismiss() { Close(false); }

  Handle<Image> picture;
  Handle<Label> detail;

 protected:
  void OnCreated() override;
  void Close(bool accepted);

 private:
  void TakeBackKey();

  std::function<void(bool)> onClosed_;
};

// Plays for a few seconds of real time. Dismissing it after that counts as accepting it.
class AdvertDialog : public ServiceDialog {
 public:
  static void Describe(TypeBuilder<AdvertDialog>& type);

  void Dismiss() override { Close(IsOver()); }

  float seconds = 0;
  Handle<Node> progress;  // Stretched from the left over the share that has played.
  Handle<Node> whilePlaying, whenOver;

 private:
  void OnEnabled() override { Show(); }
  void Update() override;
  void Show();
  bool IsOver() const { return played_ >= seconds; }

  float played_ = 0;
};

}  // namespace engine
