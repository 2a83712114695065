#include "samples/RegisterSamples.h"

#include "engine/reflect/TypeBuilder.h"
#include "samples/framework/SampleBundles.h"
#include "samples/framework/SampleMenus.h"
#include "samples/framework/SampleModels.h"
#include "samples/framework/SamplePanels.h"
#include "samples/framework/SampleStores.h"

namespace VellPackage::Sample {

void RegisterSamples() {
  Register<SampleAppModel>();
  Register<SampleGameDataStable>();
  Register<SampleDataOnScene>();
  Register<SampleFoodListModel>();
  Register<SampleItemListModel>();
  Register<SampleMenuModel>();
  Register<SampleMenuMain>();
  Register<SampleModalMenu>();
  Register<SampleMenuOption>();
  Register<SampleMenuSub>();
  Register<SampleMenuSubHandler>();
  Register<SampleInitSceneSub>();
  Register<SampleInjectCode>();
  Register<SampleMenuABManagerSprite>();
  Register<SampleMenuABundleSprite>();
  Register<SampleDataObj>();
  Register<SampleMenuFile>();
  Register<SampleMenuFlagWallet>();
  Register<SampleMenuBuyCredit>();
  Register<SampleMenuAudio>();
  Register<SampleMenuCostUI>();
  Register<SampleMenuTab>();
  Register<SampleMenuText>();
  Register<SampleMenuToasterMsg>();
}

}  // namespace VellPackage::Sample
