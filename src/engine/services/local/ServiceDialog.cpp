/*
 * Makes a dialog from its template and tells the opener's callback how it ended. Accepting and
 * dismissing both lead to Close, which destroys the node and then calls back. The advert version
 * counts real time and decides by it whether a dismissal accepts.
 */
#include "engine/services/local/ServiceDialog.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/timing/Frame.h"
#include "engine/scene/timing/Time.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace engine {

void ServiceDialog::Describe(TypeBuilder<ServiceDialog>& type) {
  using T = ServiceDialog;
  type.Base<Component>();
  type.OptionalFields<&T::picture, &T::detail>();
  type.Methods<&T::Accept, &T::Dismiss>();
}

Handle<ServiceDialog> ServiceDialog::Open(const std::string& name, std::function<void(bool)> onClosed) {
  const Handle<Node> original = Templates::Get("Service/" + name);
  if (!original) {
    // The opener still gets its answer when there is nothing to show, and gets it before Open
    // returns.
    if (onClosed) onClosed(false);
    return nullptr;
  }
  const Handle<ServiceDialog> dialog = Instantiate(original->GetComponent<ServiceDialog>());
  dialog->onClosed_ = std::move(onClosed);
  return dialog;
}

// The input phase comes before the game's own look at the key.
void ServiceDialog::OnCreated() {
  GetNode()->KeepAcrossScenes();
  Frame::On(Frame::Phase::Input).AddListener(this, &ServiceDialog::TakeBackKey);
}

void ServiceDialog::TakeBackKey() {
  if (Input::ConsumeBack()) Dismiss();
}

void ServiceDialog::Close(bool accepted) {
  GetNode()->Destroy();
  // The member is emptied before the call, so a second Close, even one made from inside the
  // callback, tells nobody again.
  if (const auto onClosed = std::exchange(onClosed_, nullptr)) onClosed(accepted);
}

void AdvertDialog::Describe(TypeBuilder<AdvertDialog>& type) {
  using T = AdvertDialog;
  type.Base<ServiceDialog>();
  type.Fields<&T::seconds, &T::progress>();
  type.OptionalFields<&T::whilePlaying, &T::whenOver>();
}

void AdvertDialog::Update() {
  played_ += Time::RealDelta();
  Show();
}

void AdvertDialog::Show() {
  // With seconds at 5 and 2 played, the right anchor stands at 0.4.
  progress->SetAnchors(Vec2(0), Vec2(InverseLerp(0, seconds, played_), 1));
  if (whilePlaying) whilePlaying->SetActive(!IsOver());
  if (whenOver) whenOver->SetActive(IsOver());
}

}  // namespace engine
