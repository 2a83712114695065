/*
 * Registers the three cut-scene timeline components, so that templates can carry them by type.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/cutscene/TimelineComp.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterCutscenes() {
  Register<TimelineComp>();
  Register<TimelineWithObjComp>();
  Register<TrainingTimelineComp>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
