/*
 * Fills the widgets that show a price, with the sprite or tag chosen by its type and the text made
 * by the cost itself. Both widgets share HasOwnText, so a label that the caller has set is not
 * overwritten for a package or a real-money price.
 */
#include "economy/CostText.h"

#include "core/settings/PrefVellPackage.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace VellPackage {
namespace {

bool HasOwnText(const Cost& cost) { return cost._type != CostType::Package && cost._type != CostType::RealCash; }

}  // namespace

void CostText::Describe(TypeBuilder<CostText>& type) {
  type.Fields<&CostText::typeImage, &CostText::costText, &CostText::formatted>();
}

void CostText::SetCost(const Cost& cost) const {
  const Sprite* icon = PrefVellPackage::GetSprite(cost._type);
  typeImage->SetSprite(icon);
  // The native size comes from the sprite, so this follows SetSprite. An image that keeps its
  // aspect retains the size it already has.
  if (!typeImage->keepAspect) typeImage->SetNativeSize();
  typeImage->SetActive(icon != nullptr);
  if (HasOwnText(cost)) costText->SetText(cost.ValueText(formatted));
}

void CostTextMesh::Describe(TypeBuilder<CostTextMesh>& type) {
  type.Field<&CostTextMesh::costText>().Optional().Shorthand();
  type.Field<&CostTextMesh::formatted>();
}

void CostTextMesh::SetCost(const Cost& cost) const {
  // The label is optional in data, so it can be unbound here.
  if (!costText || !HasOwnText(cost)) return;
  costText->SetText(cost.IconTag() + (cost._type == CostType::RewardAd ? " " : "") + cost.ValueText(formatted));
}

}  // namespace VellPackage
