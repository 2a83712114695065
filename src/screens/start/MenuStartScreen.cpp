/*
 * Runs the launch as a chain in which each step starts the next: title, load notice, country code,
 * consent, sign-in, scene load. Several links are callbacks from modals or services, so a step
 * that fails to call on leaves the launch waiting. Two flags make repeated answers harmless to the
 * chain, one for the country and one for the loading.
 */
#include "screens/start/MenuStartScreen.h"

#include <algorithm>

#include "club/career/GameCoreState.h"
#include "club/services/GameServiceManager.h"
#include "core/local/Localization.h"
#include "core/platform/AndroidUtilPlugin.h"
#include "core/platform/QuitBridge.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/storage/Preferences.h"
#include "ui/modal/MenuModal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr const char* kConsentKey = "checkForGDPR";

// Flushed at once, because a refusal quits the app right afterwards.
void StoreConsent(bool isGiven) {
  Preferences::SetInt(kConsentKey, isGiven);
  Preferences::Flush();
}

}  // namespace

// Runs then exactly once per answer: directly when there is no notice, else from either modal
// callback, so dismissing the notice also goes on. A missing GameCoreState counts as no notice.
void TellLoadNotice(const Action& then) {
  const std::string notice = GameCoreState::Instance ? GameCoreState::Instance->TakeLoadNotice() : "";
  if (notice.empty()) return then();
  OpenModal("modalSimple", {.title = Localization::Get("loadNoticeTitle"),
                            .message = notice,
                            .yesCaption = Localization::Get("ok"),
                            .yesCallback = then,
                            .noCallback = then});
}

void MenuStartScreen::Describe(TypeBuilder<MenuStartScreen>& type) {
  using T = MenuStartScreen;
  type.Base<Menu>();
  type.Fields<&T::openOnEnable, &T::loadingObject, &T::waitTimeForLive, &T::progressImage, &T::progressWidth,
              &T::gdpr>();
  type.Field<&T::loadingSceneName>().Names("scene");
  type.Methods<&T::OnNationalCode>();
}

void MenuStartScreen::OnEnabled() {
  if (openOnEnable) Open();
}

bool MenuStartScreen::Open() {
  if (!Menu::Open()) return false;
  // Set early, since activating the screen would else open it a second time.
  _MenuLifeStep = MenuLifeStep::Opening;
  loadingObject->SetActive(false);
  Opening();
  return true;
}

void MenuStartScreen::Opening() {
  constexpr float kTitleSeconds = 2;
  Menu::Opening();
  CallAfter(kTitleSeconds, [this] { Live(); });
  AndroidUtilPlugin::InitActivity(GetNode());
}

// A career that could not be played is told before anything else happens.
void MenuStartScreen::Live() {
  Menu::Live();
  // Nothing is awaited here; the launch continues when the answer reaches OnNationalCode.
  TellLoadNotice([] { AndroidUtilPlugin::RequestNationalCode(); });
}

void MenuStartScreen::OnNationalCode(const std::string& code) {
  // Only the first answer counts, so a second one cannot open another consent modal or sign in
  // again.
  if (std::exchange(isCountryKnown_, true)) return;
  // An empty code means the country is unknown and is treated as needing consent. The match is
  // exact, so "de" is found but "DE" would not be.
  const bool needsConsent = code.empty() || std::ranges::count(gdpr, code) > 0;
  // A refusal is stored as 0, so the question comes again at the next launch, while a stored 1
  // skips it.
  if (!needsConsent || Preferences::GetInt(kConsentKey) != 0) return SignIn();
  OpenModal("modalGDPR",
            {.title = "Privacy policy(GDPR)",
             .message = "Your agreement is required about Service terms and privacy policy to use this app.",
             .yesCaption = "AGREE",
             .noCaption = "NO",
             .yesCallback = Bind(this, &MenuStartScreen::ActionAgree),
             .noCallback = Bind(this, &MenuStartScreen::ActionDisagree)});
}

void MenuStartScreen::ActionAgree() {
  StoreConsent(true);
  SignIn();
}

void MenuStartScreen::ActionDisagree() {
  StoreConsent(false);
  QuitBridge::Quit();
}

void MenuStartScreen::SignIn() {
  // A player who chose to stay signed out goes straight to loading.
  if (GameServiceManager::StoredLogin() == LoginChoice::SignedOut) return StartLoading();
  GameServiceManager::Instance->ChooseLogin(true, Bind(this, &MenuStartScreen::StartLoading));
}

void MenuStartScreen::StartLoading() {
  if (std::exchange(_isLoadingStart, true)) return;
  loadingObject->SetActive(true);
  StartRoutine(LoadScene());
}

Routine MenuStartScreen::LoadScene() {
  constexpr float kProgressWhenRead = 0.9f, kCatchUpPerFrame = 0.2f;
  float ratio = 0;
  ShowProgress(ratio);
  // Gives the empty bar a frame before the load begins.
  co_await WaitFrame();
  const Ref<SceneLoad> load = Scenes::LoadAsync(loadingSceneName);
  while (!load->isDone) {
    // A progress of 0.9 counts as a full bar. Each frame closes a fifth of the gap: at progress
    // 0.45 the target is 0.5, so the bar goes from 0 to 0.1, then 0.18. The bar may therefore
    // still be short when the load is done.
    ratio = Lerp(ratio, load->progress / kProgressWhenRead, kCatchUpPerFrame);
    ShowProgress(ratio);
    co_await WaitFrame();
  }
}

void MenuStartScreen::ShowProgress(float ratio) {
  progressImage->SetSizeDelta({ratio * progressWidth, progressImage->SizeDelta().y});
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
