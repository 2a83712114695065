/*
 * Registers twelve component types with the reflection system in one call, in alphabetical order.
 * Structs that serve only as fields of a component, such as UIPolygon::Polygon, have a Describe of
 * their own but no entry here.
 */
#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/CameraFollowers.h"
#include "ui/widgets/EnableLink.h"
#include "ui/widgets/LightmapCoodiCache.h"
#include "ui/widgets/UIHelp.h"
#include "ui/widgets/UIRichTextMatch.h"
#include "ui/widgets/UITouchSpin.h"
#include "ui/widgets/shapes/FragmentExplo.h"
#include "ui/widgets/shapes/UILineImg.h"
#include "ui/widgets/shapes/UIPolygon.h"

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
