/*
 * Turns a room's record into scene objects: it tints floor and wall, then places a model for each
 * piece under one anchor. Init stores the record and UpdateModel rebuilds everything from it, so
 * later changes to the record show after another UpdateModel.
 */
#include "town/interior/InteriorManager.h"

#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/templates/Templates.h"
#include "town/interior/InteriorItem.h"
#include "town/interior/InteriorItemProp.h"
#include "ui/recolor/MeshVertexColor.h"

namespace VellPackage::Tycoon {
namespace {

void Tint(const MeshRenderer& surface, Color color) {
  if (!surface.material) return ReportFault(surface.Name() + " has no material to tint");
  surface.material->SetColor("_CenterColor", color);
  // Multiplying the colour by itself darkens the rim: a channel of 0.5 becomes 0.25, while 0 and 1
  // stay.
  surface.material->SetColor("_RimColor", color * color);
}

}  // namespace

void InteriorManager::Describe(TypeBuilder<InteriorManager>& type) {
  using T = InteriorManager;
  type.Base<Component>();
  type.OptionalFields<&T::wallObj, &T::floorObj>();
  type.Fields<&T::wallMat, &T::floorMat, &T::furnitureAnchor, &T::floorSpawnPoint, &T::wallSpawnPoint>();
}

void InteriorManager::Init(Ref<Interior> interiorData) {
  interior = std::move(interiorData);
  UpdateModel();
}

void InteriorManager::UpdateModel() {
  // Clearing comes before the test for a record, so a room without one ends up empty and a
  // repeated call does not double the furniture.
  TransformExtension::Clear(furnitureAnchor);
  if (!interior) return;
  UpdateFloorColor(interior->floorColor.Color());
  UpdateWallColor(interior->wallColor.Color());
  for (const Ref<InteriorItemVal>& item : interior->itemData) PlaceFurniture(item);
}

void InteriorManager::UpdateFloorColor(Color col) { Tint(*floorMat, col); }

void InteriorManager::UpdateWallColor(Color col) { Tint(*wallMat, col); }

void InteriorManager::PlaceFurniture(const Ref<InteriorItemVal>& item) {
  // The anchor is the parent, so the local position fits the record and the next clearing removes
  // the model.
  const Handle<Node> model = Instantiate(item->Const()->playablePrefab, furnitureAnchor);
  model->SetLocalPosition(item->pos.Vector());
  model->SetLocalEuler(item->rot.Vector());
  model->GetComponent<InteriorItemProp>()->Init(item);
}

}  // namespace VellPackage::Tycoon
