/*
 * Forwards the buttons of the game services page to GameServiceManager and keeps the sign-in tab
 * in step with it. Redraw asks for the sign-in state afresh; it runs on opening, on OnLogout and
 * as the callback of both login buttons. Cloud saving and loading pass through Confirm, which
 * wants a sign-in and then a yes, while achievements and leaderboards go straight to the service.
 */
#include "screens/options/MenuGpg.h"

#include "club/services/GameServiceManager.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/modal/MenuModal.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

GameServiceManager& Services() { return *GameServiceManager::Instance; }

}  // namespace

void MenuGpg::Describe(TypeBuilder<MenuGpg>& type) {
  using T = MenuGpg;
  type.Base<MenuWithTween>();
  type.Field<&T::loginSelect>();
  type.Field<&T::loginText>().Names("text");
  type.Methods<&T::OnButtonLogin, &T::OnButtonLogout, &T::OnButtonCloudSave, &T::OnButtonCloudLoad,
               &T::OnButtonAchievement, &T::OnButtonLeaderboard>();
}

void MenuGpg::Opening() {
  MenuWithTween::Opening();
  Services().OnLogout.AddListener(this, &MenuGpg::Redraw);
  Redraw();
}

void MenuGpg::OnDisabled() {
  // The manager can be gone before this menu is, and Services() dereferences the instance, so the
  // pointer is tested first.
  if (GameServiceManager::Instance) Services().OnLogout.RemoveListener(this, &MenuGpg::Redraw);
}

void MenuGpg::Redraw() { loginSelect.Select(Services().IsAuthenticated() ? 0 : 1); }

void MenuGpg::OnButtonLogin() { Services().ChooseLogin(true, Bind(this, &MenuGpg::Redraw)); }

void MenuGpg::OnButtonLogout() { Services().ChooseLogin(false, Bind(this, &MenuGpg::Redraw)); }

void MenuGpg::OnButtonCloudSave() {
  Confirm("cloudSaveDec", [] { Services().CloudSave(); });
}

void MenuGpg::OnButtonCloudLoad() {
  Confirm("cloudLoadDec", [] { Services().CloudLoad(); });
}

void MenuGpg::OnButtonAchievement() { Services().ShowAchievementsUI(); }

void MenuGpg::OnButtonLeaderboard() { Services().ShowLeaderboardUI(); }

void MenuGpg::Confirm(const std::string& questionKey, Action proceed) const {
  // Without a sign-in the toast takes the place of the question, and the action is dropped without
  // running.
  if (!Services().IsAuthenticated()) return ToastRefusal(loginText);
  OpenModal("modal", {.message = Localization::Get(questionKey),
                      .yesCaption = Localization::Get("yes"),
                      .noCaption = Localization::Get("cancel"),
                      .yesCallback = std::move(proceed)});
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
