/*
 * Registers the camera, the zone markers and the controls for batting and pitching as types; their
 * shared bases TouchControl, GaugeControl and ZoneMarker are not registered here.
 */
#include "engine/reflect/TypeBuilder.h"
#include "match/controls/BattingControl.h"
#include "match/controls/GroundCamControl.h"
#include "match/controls/PitchingControls.h"
#include "match/controls/ZoneMarkers.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterControls() {
  Register<GroundCamControl>();
  Register<UIStrikeZoneHandle>();
  Register<UIBallFollowHandle>();
  Register<UIBallOjbFollowHandle>();
  Register<BattingControl>();
  Register<PittingPointerControl>();
  Register<PitchingGaugeControl>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
