/*
 * Looks up the row of a bat or ball and builds a node from it, falling back to "bat00" or "ball00"
 * for an invalid piece. The lookup is dereferenced at once, so both plain IDs must stay in the
 * item data.
 */
#include "people/figures/Props.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/templates/Templates.h"

namespace VellPackage::Tycoon::Adoptor::Props {
namespace {

const ItemAttachable& RowOr(const Ref<ItemVal>& piece, const std::string& plainId) {
  return *Item::Get<ItemAttachable>(ItemVal::IsValid(piece) ? piece->itemID : plainId);
}

}  // namespace

const ItemAttachable& BatRow(const Ref<ItemVal>& piece) { return RowOr(piece, "bat00"); }

const ItemAttachable& BallRow(const Ref<ItemVal>& piece) { return RowOr(piece, "ball00"); }

Handle<Node> Make(const ItemAttachable& row) {
  const Handle<Node> prop = Instantiate(row.playablePrefab);
  prop->GetComponent<MeshRenderer>()->material = row.playableMat;
  prop->SetActive(true);
  return prop;
}

}  // namespace VellPackage::Tycoon::Adoptor::Props
