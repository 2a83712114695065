/*
 * Sells the registered products from a catalog, with a dialog in place of payment and a ledger
 * file as the record. Initialize loads both and must come first, since the other methods rely on
 * them. A purchase runs from InitiatePurchase through the dialog to Charge, which saves it as
 * pending, and on to Deliver, which hands it to the listener; the listener's Complete or a later
 * confirmation finishes it. The listener hears everything through Tell, on a later frame.
 */
#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/services/Store.h"
#include "engine/services/local/LocalCatalog.h"
#include "engine/services/local/LocalService.h"
#include "engine/services/local/ServiceDialog.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/UserFolders.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace engine {
namespace {

// The ledger's lines: "count=7", "pending.TRANSACTION=PRODUCT" and "owned.PRODUCT=TRANSACTION", where a transaction
// is "local-7-" and a number of its own.
constexpr const char* kLedgerFile = "store.txt";
constexpr const char* kCount = "count";
const std::string kPending = "pending.";
const std::string kOwned = "owned.";

class LocalStore final : public Store, public StoreController, public StoreExtensions, private LocalService {
 public:
  LocalStore() : LocalService("store") {}

  void Initialize(Handle<StoreListener> listener, const std::vector<ProductDefinition>& products) override {
    listener_ = listener;
    catalog_ = LocalCatalog::Find();
    if (IsFailing() || !catalog_) return Tell([this] { listener_->OnInitializeFailed("the store is unavailable"); });

    ledger_ = ReadKeyValueFile(UserFolders::DataFile(kLedgerFile));
    // Restores a lost count line from the transactions, before these can be finished and erased.
    if (const int count = LastCount()) ledger_[kCount] = std::to_string(count);
    // Comes after the catalog and the ledger are loaded, because Stock reads both.
    for (const ProductDefinition& definition : products) products_.Set(definition.id, Stock(definition));
    Tell([this] { listener_->OnInitialized(*this, *this); });
    for (const auto& [key, id] : ledger_) {
      // A pending purchase of a product that isn't registered this time stays in the ledger for a
      // later start.
      if (key.starts_with(kPending) && products_.contains(id)) Deliver({products_.at(id), key.substr(kPending.size())});
    }
  }

  std::string StoreName() const override { return catalog_->storeName; }

  const Product* FindProduct(const std::string& id) const override { return products_.Find(id); }

  void InitiatePurchase(const std::string& id) override {
    // A copy, as the dialog answers later. The id must be a registered one.
    const Product product = products_.at(id);
    if (IsFailing() || !product.isAvailable) return Refuse(product, PurchaseFailure::Declined);
    if (product.isOwned) return Refuse(product, PurchaseFailure::AlreadyOwned);

    const auto decide = [this, product](bool accepted) {
      accepted ? Charge(product) : Refuse(product, PurchaseFailure::Cancelled);
    };
    if (const Handle<ServiceDialog> dialog = ServiceDialog::Open("StoreDialog", Owned(this, decide))) {
      // The offer is there, because isAvailable is set only for a product found in the catalog.
      dialog->picture->SetSprite(catalog_->offers.at(product.storeSpecificId).picture);
      dialog->detail->SetText(product.priceText);
    }
  }

  void ConfirmPendingPurchase(const Purchase& purchase) override { ConfirmPendingPurchases({&purchase, 1}); }
  // The ledger is written once, however many there are.
  void ConfirmPendingPurchases(std::span<const Purchase> purchases) override {
    bool isChanged = false;
    // Finish stands first so that it runs for every purchase; the other way round, the first
    // success would skip the rest.
    for (const Purchase& purchase : purchases) isChanged = Finish(purchase) || isChanged;
    if (isChanged && !WriteLedger()) LogWarning("The local store could not note a finished purchase.");
  }

 private:
  Product Stock(const ProductDefinition& definition) const {
    Product product;
    product.id = definition.id;
    // Without an id for this store, the product's own id is looked up in the catalog.
    product.storeSpecificId = definition.storeIds.GetOr(StoreName(), definition.id);
    product.type = definition.type;
    product.isOwned = ledger_.contains(kOwned + product.id);
    if (const LocalCatalog::Offer* offer = catalog_->offers.Find(product.storeSpecificId)) {
      product.isAvailable = true;
      product.price = offer->price;
      product.priceText = Format(catalog_->priceFormat, offer->price);
      product.currency = catalog_->currency;
    }
    return product;
  }

  // False for one that is not pending.
  bool Finish(const Purchase& purchase) {
    // Erasing doubles as the test, so a purchase confirmed twice is finished once.
    if (!ledger_.erase(kPending + purchase.transactionId)) return false;
    if (purchase.product.type != ProductType::Consumable) {
      // Keeps the product in step with the ledger, so buying it again is refused without a
      // restart.
      products_.at(purchase.product.id).isOwned = true;
      ledger_[kOwned + purchase.product.id] = purchase.transactionId;
    }
    return true;
  }

  // A purchase counts as paid once it is on disk, which is before the game hears of it.
  void Charge(const Product& product) {
    ledger_[kCount] = std::to_string(LastCount() + 1);
    const Purchase purchase{product, Format("local-{0}-{1}", ledger_[kCount], UniqueSuffix())};
    ledger_[kPending + purchase.transactionId] = product.id;
    // The fault is tested again, as it can be set while the dialog is open.
    if (!IsFailing() && WriteLedger()) return Deliver(purchase);
    // Takes the pending line back, so that a later write can't save a refused purchase as paid.
    // The count stays raised, which only leaves a gap.
    ledger_.erase(kPending + purchase.transactionId);
    Refuse(product, PurchaseFailure::Declined);
  }

  // The count of the ledger, or the highest that its transactions show when that line was lost.
  int LastCount() const {
    int count = ParseInt(ledger_.contains(kCount) ? ledger_.at(kCount) : "").value_or(0);
    for (const auto& [key, value] : ledger_) {
      // A pending line has the transaction in its key, an owned one in its value. With "count=7"
      // and "owned.castle=local-9-ab" the result is 9; the count line itself has a single part and
      // is passed over.
      const std::string id = key.starts_with(kPending) ? key.substr(kPending.size()) : value;
      const std::vector<std::string> parts = Split(id, '-');
      if (parts.size() > 1 && parts[0] == "local") count = std::max(count, ParseInt(parts[1]).value_or(0));
    }
    return count;
  }

  // A ledger that lost lines could count again from a number that was given out, and the career knows every
  // transaction it was granted; so no id depends on the ledger alone.
  static std::string UniqueSuffix() {
    std::random_device device;
    // Two numbers of eight hex digits each, and the closing zero.
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", device(), device());
    return text;
  }

  void Deliver(const Purchase& purchase) {
    Tell([this, purchase] {
      if (listener_->ProcessPurchase(purchase) == PurchaseResult::Complete) ConfirmPendingPurchase(purchase);
    });
  }

  void Refuse(const Product& product, PurchaseFailure reason) {
    Tell([this, product, reason] { listener_->OnPurchaseFailed(product, reason); });
  }

  void Tell(const Action& message) { Answer(Owned(listener_.As<Object>(), message)); }

  bool WriteLedger() const { return WriteKeyValueFile(UserFolders::DataFile(kLedgerFile), ledger_); }

  Handle<StoreListener> listener_;
  const LocalCatalog* catalog_ = nullptr;
  OrderedMap<std::string, Product> products_;
  KeyValues ledger_;
};

}  // namespace

std::unique_ptr<Store> Store::MakeLocal() { return std::make_unique<LocalStore>(); }

}  // namespace engine
