/*
 * Runs the options page and the list of languages, both of which work on the shared PrefStandard.
 * The option buttons change a value in memory and Redraw derives the check marks from it; the
 * write to storage waits until MenuOption is disabled. A language is saved as soon as it is
 * chosen. Its button passes itself to SelectSlot, and the tab is then found by comparing language
 * codes.
 */
#include "screens/options/MenuOption.h"

#include "club/services/GameServiceManager.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "core/settings/PrefStandard.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// A volume above 0 becomes 0, and 0 becomes 1, so 0.4 goes to 0 and then to 1, not back to 0.4.
// The new value is both stored through the reference and returned for the Audio call.
float Toggle(float& volume) { return volume = volume > 0 ? 0 : 1; }

// The options live outside the career, so a failed write of theirs gets a word of its own.
void SaveOptions() {
  PrefStandard::Instance->SavePref();
  if (!Preferences::IsSaved()) Toast(Localization::Get("optionsSaveFailed"), "warn");
}

}  // namespace

void MenuOption::Describe(TypeBuilder<MenuOption>& type) {
  using T = MenuOption;
  type.Base<MenuWithTween>();
  type.Fields<&T::bgmCheck, &T::effectCheck, &T::googlePlayCheck, &T::languageText>();
  type.Methods<&T::OnButtonBGM, &T::OnButtonEffect, &T::OnButtonLanguage, &T::OnButtonLogin>();
}

void MenuOption::Opening() {
  MenuWithTween::Opening();
  Redraw();
}

void MenuOption::OnDisabled() { SaveOptions(); }

void MenuOption::OnButtonBGM() {
  Audio::SetVolumeBgm(Toggle(PrefStandard::Instance->volumeBGM));
  Redraw();
}

void MenuOption::OnButtonEffect() {
  Audio::SetVolumeEff(Toggle(PrefStandard::Instance->volumeEffect));
  Redraw();
}

void MenuOption::OnButtonLanguage() { FsmEntity::SendEvent("LANGUAGE"); }

void MenuOption::OnButtonLogin() {
  // Redraw keeps loginToSocial equal to the real sign-in state, so its negation asks for the
  // opposite of what the check mark shows.
  GameServiceManager::Instance->ChooseLogin(!PrefStandard::Instance->loginToSocial, Bind(this, &MenuOption::Redraw));
}

void MenuOption::Redraw() {
  PrefStandard& options = *PrefStandard::Instance;
  // The service's answer replaces the stored flag, so a sign-in that did not go through shows as
  // off.
  options.loginToSocial = GameServiceManager::Instance->IsAuthenticated();
  bgmCheck->SetActive(options.volumeBGM > 0);
  effectCheck->SetActive(options.volumeEffect > 0);
  googlePlayCheck->SetActive(options.loginToSocial);
  // The preferences may name a system language that the game does not ship.
  languageText->SetText(Localization::Get(Localization::Language()));
}

void MenuLocal::Describe(TypeBuilder<MenuLocal>& type) {
  type.Base<MenuWithTween>();
  type.Fields<&MenuLocal::slot, &MenuLocal::lanTab>();
}

void MenuLocal::Opening() {
  MenuWithTween::Opening();
  Redraw();
}

void MenuLocal::SelectSlot(Handle<UIOptionLanguaSlot> chosen) {
  // The language has to change before Redraw, which looks for the slot whose code equals the
  // current one.
  Localization::SetLanguage(chosen->localCode);
  PrefStandard::Instance->language = chosen->localCode;
  SaveOptions();
  Redraw();
}

void MenuLocal::Redraw() {
  // If no slot has the current language, the tab stays as it was.
  for (int i = 0; i < std::ssize(slot); ++i) {
    if (slot[i]->localCode == Localization::Language()) return lanTab.Select(i);
  }
}

void UIOptionLanguaSlot::Describe(TypeBuilder<UIOptionLanguaSlot>& type) {
  using T = UIOptionLanguaSlot;
  type.Base<Component>();
  type.Fields<&T::menu, &T::nameText>();
  type.Field<&T::localCode>().Names("text");
  type.Methods<&T::OnButtonSelect>();
}

void UIOptionLanguaSlot::OnEnabled() { nameText->SetText(Localization::Get(localCode)); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
