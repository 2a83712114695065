/*
 * Turns a store product's id into gems or a package and sees that the career is saved afterwards.
 * GrantUnclaimed settles what the id stands for and returns a callback, which on success asks for
 * a late save and then grants. As that save waits for the end of the frame, it holds the grants of
 * all the purchases the frame brought. An id found among the packages is never taken for a gem
 * pack.
 */
#include "club/career/Purchases.h"

#include <algorithm>

#include "club/SharedControlSB.h"
#include "club/career/GameCoreState.h"
#include "club/tables/PrefSoftBall.h"
#include "core/flags/Flag.h"
#include "core/local/Localization.h"
#include "economy/Wallet.h"
#include "economy/store/InAppState.h"
#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/scene/timing/DelayedCall.h"
#include "ui/modal/MenuModal.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

int GemPackOf(const std::string& productId) {
  if (!PrefSoftBall::Instance->GetPackage(productId).id.empty()) return -1;
  const auto& products = InAppState::Instance->products;
  const auto index = std::ranges::find(products, productId, &InAppPack::id) - products.begin();
  // The place in the store's list is the gem pack's index as long as gemItem reaches that far:
  // with 3 gem packs, place 2 gives 2 and place 5 gives -1.
  return index < std::ssize(PrefSoftBall::Instance->gemItem) ? index : -1;
}

void GrantGems(int index) { Wallet::Instance->AddCredit({PrefSoftBall::Instance->gemItem.at(index).good}); }

void GrantPackage(const std::string& productId, const RewardPack& pack, bool isTold) {
  SharedControlSB::Instance->GetPackage(pack);
  // Set before the early return, so a package given without a message is still marked as bought.
  Flag::Instance->SetFlag(productId, 1);
  if (!isTold) return;
  OpenModal("modalSimple", {.title = Localization::Get("package"),
                            .message = Format("'{0}'\n{1}", Localization::Get(pack.id), Localization::Get("buyItem")),
                            .yesCaption = Localization::Get("ok")});
}

void SavePurchase(bool isInGame) {
  isInGame ? GameCoreState::Instance->SaveUserDataWithPrevTick() : GameCoreState::Instance->SaveUserData();
  GameCoreState::Instance->SaveSaveSlotData();
}

bool SavePurchaseAfterFrame() {
  static bool isAsked = false;
  // Three purchases in one frame get true, false, false and share one save. The flag is cleared
  // before that save runs, so a later purchase asks for a new one.
  if (std::exchange(isAsked, true)) return false;
  DelayedCall::AfterReal(nullptr, 0, [] {
    isAsked = false;
    SavePurchase(false);
  });
  return true;
}

// A start may bring thousands at once: they are saved together, and of them only the first package is told.
PurchaseHandler::Callback GrantUnclaimed(const std::string& productId) {
  // Both are looked up now and copied into the callback, which may run long after this call.
  const RewardPack pack = PrefSoftBall::Instance->GetPackage(productId);
  const int gemPack = GemPackOf(productId);
  if (pack.id.empty() && gemPack < 0) return nullptr;
  return [pack, gemPack](const std::string& id, bool success) {
    if (!success) return ToastRefusal("failed");
    const bool isFirst = SavePurchaseAfterFrame();
    pack.id.empty() ? GrantGems(gemPack) : GrantPackage(id, pack, isFirst);
  };
}

// The two loops check from both sides. With 3 gem packs and 5 products, places 0 to 2 must not be
// packages, and places 3 and 4 must be.
void CheckProducts(const PrefSoftBall& pref) {
  if (!InAppState::Instance) return ReportFault("there are no store products to check the gem packs against");
  const std::vector<InAppPack>& products = InAppState::Instance->products;
  for (size_t index = 0; index < products.size(); ++index) {
    const std::string& id = products[index].id;
    if (pref.GetPackage(id).id.empty() && index >= pref.gemItem.size()) {
      ReportFault("the store's product " + id + " is neither a package nor a gem pack");
    }
  }
  for (size_t index = 0; index < pref.gemItem.size(); ++index) {
    if (index >= products.size()) {
      ReportFault(Format("gem pack {0} has no store product at its place", index));
    } else if (!pref.GetPackage(products[index].id).id.empty()) {
      ReportFault(Format("gem pack {0} lies at the place of the package {1} among the store's products", index,
                         products[index].id));
    }
  }
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
