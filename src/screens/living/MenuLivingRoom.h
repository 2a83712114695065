#pragma once

#include "core/events/VellAction.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "town/interior/Interior.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the living room's screens share: the piece that is being edited, and the steps that change the room.
class MenuLivingRoom : public Object {
 public:
  static void Describe(TypeBuilder<MenuLivingRoom>& type);

  // Whether a tap on a prop selects it; never while a new piece is being placed.
  static inline bool isItemSelectable = false;
  static inline bool isItemInstallPhase = false;
  // What a new table-top piece is dropped onto.
  static inline LayerMask interiorLayerMask;
  static inline VellAction<> OnInteriorItemChange;
  static inline VellAction<Ref<InteriorItemVal>> OnSelectedItemChange;
  // The prop of the selected piece.
  static inline Handle<Node> selectedItemTrans;

  // For a placed piece this is the room's own record.
  static const Ref<InteriorItemVal>& SelectedItem() { return selectedItem; }
  static void SetSelectedItem(Ref<InteriorItemVal> item);

  // The selected house's furnishing; empty for a house of another kind.
  static Ref<Interior> Room();
  static void InitLivingRoom();
  static Handle<Node> GetInteriorItemTrans(const Ref<InteriorItemVal>& item);
  // Says so when a ticket is lacking. A tutorial needs none.
  static bool CheckTicket();

  // These two lift a piece: nobody uses it or walks round it until it is put down.
  static void MakePreviewInteriorItem(const InteriorItem* item);
  static void SelectPlacedItem(const Ref<InteriorItemVal>& itemVal);
  // A tap on a prop, which counts only while pieces are selectable.
  static void OnInteriorItemTransSelected(const Ref<InteriorItemVal>& itemVal);

  static void StoreSelectedPose();
  static void PutSelectedDown();
  static void DestroySelectedProp();
  static void ClearSelection();

  // `apply` shows and stores each colour that is tried, and `prevColor` again when the picker is cancelled. The picker
  // stands beside `piece`, when given, so that the colours show on it.
  static void PickColor(Color prevColor, const std::function<void(Color)>& apply, const Node* piece = nullptr);

 private:
  static inline Ref<InteriorItemVal> selectedItem;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
