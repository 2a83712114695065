/*
 * Sizes the banner and moves the main menu panel to make room for it. InitScreenSize has to run
 * first, since the offsets use the values it stores; until then the scale and both banner values
 * are 0, and so are the insets. ShowBanner creates the banner on first use, and HideBanner keeps
 * it for the next time.
 */
#include "economy/ads/AdSettings.h"
#include "economy/ads/AdmobHandler.h"
#include "engine/render/Screen.h"
#include "engine/services/Device.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuPanel.h"

namespace VellPackage {
namespace {

// In dots at kBaseDpi.
constexpr Vec2 kBannerSize{320, 50};
constexpr float kBaseDpi = 160;
constexpr float kReferenceWidth = 720;

void InsetMainPanel(float top, float bottom) {
  Node& panel = *MenuManager::Instance->mainMenuPanel->GetNode();
  // The upper offset is negated because a positive inset has to pull the top edge down. The
  // horizontal offsets stay as they are.
  panel.SetOffsets({panel.OffsetMin().x, bottom}, {panel.OffsetMax().x, -top});
}

}  // namespace

float AdmobHandler::GetScaleFactor() {
  const float density = Screen::Dpi() / kBaseDpi;
  // Densities up to 2 are kept and higher ones become whole: 240 dpi gives 1.5, while 420 dpi
  // gives 2.625 and so 3.
  return density <= 2 ? density : RoundHalfToEven(density);
}

void AdmobHandler::InitScreenSize() {
  realHeightScale = kReferenceWidth / Screen::Size().x;
  iosXT = Device::SafeArea().min.y;
  iosXB = Screen::Size().y - Device::SafeArea().max.y;
  // On a screen 1440 pixels wide at 480 dpi, with a top inset of 100 pixels, this is (50 * 3 +
  // 100) * 0.5 = 125 canvas units.
  bannerHeight = (kBannerSize.y * GetScaleFactor() + iosXT) * realHeightScale;
  bannerBottom = iosXB * realHeightScale;
}

void AdmobHandler::InitBanner(bool isShow) {
  if (bannerView) return;
  bannerView = Adverts::Get().MakeBanner(AdmobState::Instance->GetBannerID(), kBannerSize);
  bannerView->Load(CreateAdRequest());
  bannerView->SetVisible(isShow);
}

void AdmobHandler::ShowBanner() {
  SetTopOffset();
  InitBanner(true);
  // InitBanner returns early when the banner exists, so one that was hidden needs this call to
  // come back.
  bannerView->SetVisible(true);
}

void AdmobHandler::HideBanner() {
  if (!bannerView) return;
  BaseOffSet();
  bannerView->SetVisible(false);
}

void AdmobHandler::SetTopOffset() { InsetMainPanel(bannerHeight, bannerBottom); }

void AdmobHandler::BaseOffSet() { InsetMainPanel(iosXT * realHeightScale, iosXB * realHeightScale); }

}  // namespace VellPackage
