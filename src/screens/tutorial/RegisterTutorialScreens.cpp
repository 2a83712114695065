/*
 * Registers the tutorial's finger steps, outfit steps, panels and hosts with the engine's type
 * registry in a single call.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/tutorial/FingerSteps.h"
#include "screens/tutorial/HouseFingerSteps.h"
#include "screens/tutorial/TutorialHostsSB.h"
#include "screens/tutorial/TutorialPanels.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterTutorialScreens() {
  Register<FingerTurn>();
  Register<SBTuaBuildModeToggle>();
  // HouseFingerStep and TargetFingerStep are abstract, so only the concrete steps built on them
  // are registered. A new subclass needs its own line here as well as its Describe.
  Register<SBTuaFingerToHouse>();
  Register<SBTuaFingerToTraining>();
  Register<SBTuaFingerToGiftSlot>();
  Register<SBTuaFingerToInterior>();
  Register<SBTuaOutfitMode>();
  Register<SBTuaChangeOutfitMode>();
  Register<UITuBuild>();
  Register<UITuRecruit>();
  Register<UITuRecruitAll>();
  Register<UITuRecruitCandidates>();
  Register<UITuRecruitDetail>();
  Register<UITuSeasonInfo>();
  Register<UITuSelectBlock>();
  Register<UITuTrainMachine>();
  Register<UITuTrainingPlayerSelect>();
  Register<UITuCardsOverPage>();
  Register<UITuTrainingSlot>();
  Register<TuFsmEntitySB>();
  Register<TutorialManagerSB>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
