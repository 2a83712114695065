#pragma once

namespace VellPackage::Tycoon::Adoptor {

class Item;

// The data check's rules for one row, and for the catalogue as a whole.
void CheckItemRow(const Item& row);
void CheckItemCatalogue();

}  // namespace VellPackage::Tycoon::Adoptor
