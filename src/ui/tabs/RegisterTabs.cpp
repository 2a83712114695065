/*
 * Registers the tab components and their group; the forms built on TabValue serve as fields of
 * other components and are not listed.
 */
#include "engine/reflect/TypeBuilder.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage {

void RegisterTabs() {
  Register<TabGroup>();
  Register<TabSelect>();
  Register<TabMenu>();
  Register<TabScale>();
  Register<TabImage>();
  Register<TabSprite>();
  Register<TabImageColor>();
  Register<TabSpriteColor>();
  Register<TabTextColor>();
  Register<TabPosition>();
  Register<TabPosVector>();
  Register<TabTextMeshColor>();
}

}  // namespace VellPackage
