/*
 * Button handlers turn presses into named events for the state machine, which moves the samples
 * on, or open a modal directly through the menu manager. The sub menu takes its picture from a
 * bundle that must already be in the cache when it starts. The scene initializer holds back the
 * caller's callback until its delay has passed.
 */
#include "samples/framework/SampleMenus.h"

#include "core/fsm/FsmEntity.h"
#include "core/resources/AssetBundleManager.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Sample {

void SampleMenuMain::Describe(TypeBuilder<SampleMenuMain>& type) {
  using T = SampleMenuMain;
  type.Base<MenuWithTween>();
  type.Methods<&T::OnButtonNextScene, &T::OnButtonOption, &T::OnButtonModal>();
}

// A press is dropped unless the menu is in its Live step; the option and modal buttons keep the
// same rule.
void SampleMenuMain::OnButtonNextScene() {
  if (LifeStep() == MenuLifeStep::Live) FsmEntity::SendEvent("LOAD_SCENE");
}

void SampleMenuMain::OnButtonOption() {
  if (LifeStep() == MenuLifeStep::Live) FsmEntity::SendEvent("OPTION");
}

void SampleMenuMain::OnButtonModal() {
  if (LifeStep() != MenuLifeStep::Live) return;
  // The modal is opened first and filled afterwards, as Init writes to the labels of the menu that
  // OpenMenu answers.
  MenuManager::Instance->OpenMenu<SampleModalMenu>()->Init({.message = "Sample modal contents.",
                                                            .yesCaption = "Yes",
                                                            .noCaption = "No",
                                                            .subCaption = "Cancel",
                                                            .yesCallback = [] {},
                                                            .noCallback = [] {},
                                                            .subCallback = [] {}});
}

void SampleModalMenu::Describe(TypeBuilder<SampleModalMenu>& type) {
  using T = SampleModalMenu;
  type.Base<MenuModal>();
  type.Fields<&T::messageText, &T::yesText, &T::noText, &T::subText>();
}

void SampleModalMenu::Init(const ModalContents& modalContents) {
  MenuModal::Init(modalContents);
  messageText->SetText(modalContents.message);
  yesText->SetText(modalContents.yesCaption);
  noText->SetText(modalContents.noCaption);
  subText->SetText(modalContents.subCaption);
}

void SampleMenuOption::Describe(TypeBuilder<SampleMenuOption>& type) {
  type.Base<MenuWithTween>();
  type.Methods<&SampleMenuOption::OnButtonBack>();
}

void SampleMenuOption::OnButtonBack() { FsmEntity::SendEvent("BACK"); }

void SampleMenuSub::Describe(TypeBuilder<SampleMenuSub>& type) {
  type.Base<MenuWithAnimator>();
  type.Field<&SampleMenuSub::image>();
  type.Methods<&SampleMenuSub::OnButtonPrevScene>();
}

void SampleMenuSub::OnStart() {
  const Ref<Bundle> bundle = AssetBundleManager::GetAssetBundleFromCache("sample/atlas");
  // When the cache has no such bundle, the image is left as it was.
  if (!bundle) return;
  image->SetSprite(bundle->LoadAsset<SpriteAtlas>("sampleatlas")->GetSprite("ship-sample"));
  image->SetNativeSize();
}

void SampleMenuSub::OnButtonPrevScene() { FsmEntity::SendEvent("LOAD_SCENE"); }

void SampleInitSceneSub::InitScene(Action callback) {
  // Kept in a member because the call comes later, from InitEnd, after InitScene has returned.
  _callback = std::move(callback);
  CallAfter(1, [this] { InitEnd(); });
}

void SampleInitSceneSub::InitEnd() {
  if (_callback) _callback();
}

}  // namespace VellPackage::Sample
