#pragma once

#include "economy/Reward.h"
#include "economy/store/PurchaseHandler.h"

// What the store's products give a career. A package of PrefSoftBall is the product of its own id and is flagged by
// that id once bought; the gem pack at an index of PrefSoftBall::gemItem is the product at the same index of
// InAppState::products, which the data check holds together.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class PrefSoftBall;

// The index in gemItem of the product's gem pack; -1 for a package or a product that the game does not sell.
int GemPackOf(const std::string& productId);
// Adds gem pack `index` to the wallet.
void GrantGems(int index);
// Gives the package, tells the player so when asked, and flags `productId` as bought.
void GrantPackage(const std::string& productId, const RewardPack& pack, bool isTold);
// Saves the career after a purchase; during a match without counting the hour as played.
void SavePurchase(bool isInGame);
// Saves once after this frame, however many purchases it brings; true for the first of them.
bool SavePurchaseAfterFrame();
// What the store's purchases that nobody waits for are given to, as at a start after a purchase whose save failed:
// granted as the town's shop would, and saved together after the frame that brings them. Null for a product that gives
// nothing.
PurchaseHandler::Callback GrantUnclaimed(const std::string& productId);
// In the data check: every product is a package or a gem pack, and every gem pack has its product.
void CheckProducts(const PrefSoftBall& pref);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
