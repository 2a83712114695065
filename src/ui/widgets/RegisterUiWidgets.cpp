#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/CameraFollowers.h"
#include "ui/widgets/EnableLink.h"
#include "ui/widgets/FragmentExplo.h"
#include "ui/widgets/LightmapCoodiCache.h"
#include "ui/widgets/UIHelp.h"
#include "ui/widgets/UILineImg.h"
#include "ui/widgets/UIPolygon.h"
#include "ui/widgets/UIRichTextMatch.h"
#include "ui/widgets/UITouchSpin.h"

namespace VellPackage {

void RegisterUiWidgets() {
  Register<CamTargetTextureRendering>();
  Register<DisableDebug>();
  Register<EnableLink>();
  Register<FaceToCam>();
  Register<FragmentExplo>();
  Register<LightmapCoodiCache>();
  Register<UIBGScale>();
  Register<UIHelp>();
  Register<UILineImg>();
  Register<UIPolygon>();
  Register<UIRichTextMatch>();
  Register<UITouchSpin>();
}

}  // namespace VellPackage
