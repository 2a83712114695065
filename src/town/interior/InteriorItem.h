#pragma once

#include "core/model/ModelList.h"
#include "economy/Cost.h"
#include "engine/scene/Node.h"
#include "people/looks/ColorModel.h"
#include "town/effects/UnlockCond.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace VellPackage::Tycoon {

enum class InteriorItemType { OnFloor, OnFloorTable, OnWall };
void Describe(EnumBuilder<InteriorItemType>& type);

// A row of the furniture catalogue.
class InteriorItem : public ModelList<InteriorItem> {
 public:
  static void Describe(TypeBuilder<InteriorItem>& type);

  InteriorItemType type = InteriorItemType::OnFloor;
  std::string nameCode;
  const Sprite* showcaseSpr = nullptr;
  // Carries an InteriorItemProp.
  Handle<Node> playablePrefab;
  Adoptor::ColorValue color1, color2;
  Cost cost;
  UnlockCond unlockCond;

 private:
  void FindArt();
  void CheckData() const;
};

// A furniture row that also names a material.
class InteriorMatChangeItem : public InteriorItem {
 public:
  static void Describe(TypeBuilder<InteriorMatChangeItem>& type);

  const Material* mat = nullptr;
};

}  // namespace VellPackage::Tycoon
