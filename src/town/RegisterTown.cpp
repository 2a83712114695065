/*
 * Hands the town layer's types to the reflection registry, grouped as settings and state, clock,
 * houses and fields, views and cameras, loading, and interiors. RegisterTown keeps no state of its
 * own: it is one flat list of Register calls, plus a lookup that lets the data reader check house
 * names. A new type of this layer that has to be known by name needs its own line here.
 */
#include "town/RegisterTown.h"

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/PrefTycoon.h"
#include "town/SharedControl.h"
#include "town/TycoonBackProcHandler.h"
#include "town/TycoonState.h"
#include "town/camera/FieldCamControl.h"
#include "town/camera/MarkerFieldInfo.h"
#include "town/clock/DayMatControl.h"
#include "town/clock/TickSafeButton.h"
#include "town/clock/TimeTickControl.h"
#include "town/field/Field.h"
#include "town/interior/InteriorItem.h"
#include "town/interior/InteriorItemProp.h"
#include "town/interior/InteriorManager.h"
#include "town/loading/FieldLoader.h"
#include "town/loading/SceneAnims.h"
#include "town/view/FieldManager.h"

namespace VellPackage::Tycoon {

void RegisterTown() {
  Register<PrefTycoon>();
  Register<SharedControl>();
  Register<TycoonState>();
  Register<TycoonBackProcHandler>();
  Register<EffectType>();

  Register<TimeTickControl>();
  Register<TickSafeButton>();
  Register<DayMatControl>();

  Register<House>();
  Register<HouseVal>();
  Register<Field>();
  // The lambda captures nothing and looks the id up when it is called, so the answer follows the
  // house table of that moment.
  DataReader::AddNameKind("house", [](const std::string& id) { return House::FindRowOrFamily(id) != nullptr; });

  Register<FieldManager>();
  Register<HouseExteriorComp>();
  Register<FieldCamControl>();
  Register<CamPanningPause>();
  Register<CamPinchZoom>();
  Register<MarkerFieldInfo>();
  Register<FieldLoader>();
  Register<LoadFieldScene>();
  Register<PMFieldLoader>();
  Register<AnimMoveBus>();
  Register<AnimTrans>();

  Register<Interior>();
  Register<InteriorItem>();
  Register<InteriorMatChangeItem>();
  Register<InteriorItemVal>();
  Register<InteriorItemProp>();
  Register<InteriorManager>();
}

}  // namespace VellPackage::Tycoon
