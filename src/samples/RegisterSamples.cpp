/*
 * Registers the sample models, menus and test components with the reflection system.
 * RegisterSamples is the single way in: it lists the framework types itself and then calls
 * RegisterBenches for the simulations and trial components. Each type is listed by hand, so a new
 * one needs its own line here before it can be found by name.
 */
#include "samples/RegisterSamples.h"

#include "engine/reflect/TypeBuilder.h"
#include "samples/benches/GUITestButton.h"
#include "samples/benches/SimulationMoveBall.h"
#include "samples/benches/SimulationSoftBallGame.h"
#include "samples/benches/TestComponents.h"
#include "samples/framework/SampleBundles.h"
#include "samples/framework/SampleMenus.h"
#include "samples/framework/SampleModels.h"
#include "samples/framework/SamplePanels.h"
#include "samples/framework/SampleStores.h"

namespace VellPackage::Sample {
namespace {

// The using directive lets the bench types be written without their namespace, and its scope ends
// with this function, so it cannot make names in RegisterSamples ambiguous.
void RegisterBenches() {
  using namespace Tycoon::Adoptor::SoftBall;
  Register<SimulationSoftBallGame>();
  Register<SimulationBoard>();
  Register<SimulationMoveBall>();
  Register<CamFlowBallNLook>();
  Register<GUITestButton>();
  Register<SelectTest>();
  Register<TestCode>();
  Register<bTest>();
}

}  // namespace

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
  // RegisterBenches has internal linkage, so this call is the only route by which the bench types
  // are registered.
  RegisterBenches();
}

}  // namespace VellPackage::Sample
