/*
 * Stands figures under anchors and gives the ids for a new person's look. CreatePeople picks the
 * prefab by gender and leaves the rest to PlaceFigure. The random getters here ignore the tier and
 * answer with constant ids; they are virtual, so a derived control can draw from the catalogue
 * instead.
 */
#include "people/looks/AppearanceControl.h"

#include "core/utility/TransformExtension.h"
#include "engine/scene/templates/Templates.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor {

void AppearanceControl::CreatePeople(Handle<Node> targetAnchor, const Ref<People>& people) {
  PlaceFigure(targetAnchor, PrefTycoon::Instance->GetPeoplePrefab(people->genderType));
}

std::string AppearanceControl::GetRandomFace(int) { return "face00"; }

std::string AppearanceControl::GetRandomHair(int) { return "hair00"; }

std::string AppearanceControl::GetRandomTop(int gender, int) {
  return gender == Appearance::kMale ? "topB08" : "topG01";
}

std::string AppearanceControl::GetRandomBottom(int gender, int) {
  return gender == Appearance::kMale ? "bottomB01" : "bottomG01";
}

Handle<Node> AppearanceControl::PlaceFigure(Handle<Node> targetAnchor, Handle<Node> figureTemplate) {
  // Has to come before the new figure is attached, or the figure would be cleared along with the
  // old children.
  TransformExtension::ClearImmediate(targetAnchor);
  const Handle<Node> figure = Instantiate(figureTemplate);
  TransformExtension::SetParentAndPosRot(figure, targetAnchor, Vec3(0), Vec3(0));
  return figure;
}

}  // namespace VellPackage::Tycoon::Adoptor
