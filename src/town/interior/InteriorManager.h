#pragma once

#include "engine/scene/Component.h"
#include "town/interior/Interior.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace VellPackage {
class MeshVertexColor;
}

namespace VellPackage::Tycoon {

// Builds the living room's scene from its record.
class InteriorManager : public Component {
 public:
  static void Describe(TypeBuilder<InteriorManager>& type);

  static inline Handle<InteriorManager> Instance;

  // Without a record the room is left bare.
  void Init(Ref<Interior> interiorData);
  const Ref<Interior>& InteriorData() const { return interior; }

  void UpdateModel();
  // These tint the shared material, and leave the record alone.
  void UpdateFloorColor(Color col);
  void UpdateWallColor(Color col);

  Handle<MeshVertexColor> wallObj, floorObj;
  Handle<MeshRenderer> wallMat, floorMat;
  Handle<Node> furnitureAnchor;
  // Where a new piece is put first.
  Handle<Node> floorSpawnPoint, wallSpawnPoint;

 protected:
  void OnCreated() override { Instance = this; }

 private:
  void PlaceFurniture(const Ref<InteriorItemVal>& item);

  Ref<Interior> interior;
};

}  // namespace VellPackage::Tycoon
