#pragma once

#include "core/model/ModelList.h"
#include "economy/Cost.h"
#include "engine/scene/Node.h"
#include "people/looks/ColorModel.h"
#include "town/effects/EffectOption.h"
#include "town/effects/UnlockCond.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor {

class ItemAttachable;
class ItemCloth;
class ItemEquippable;
class ItemFace;
class ItemGift;
class ItemHair;
class ItemPurchasable;
class ItemUniform;
class ItemVal;

enum class ItemType {
  Helmet = 0,
  Bat = 1,
  Ball = 2,
  Glove = 3,
  Top = 4,
  Bottom = 5,
  Uniform = 6,
  Hair = 7,
  Shoe = 8,
  Accessory = 9,
  Face = 20,
  Food = 100,
  Etc = 150,
  Gift = 200,
};
void Describe(EnumBuilder<ItemType>& type);

// Stacks of owned items, one entry for each distinct item.
using ItemList = std::vector<Ref<ItemVal>>;

// A row of the item catalogue. Its kind decides which of the classes below it is.
class Item : public ModelList<Item> {
 public:
  // Values of `genderType`.
  static constexpr int kMaleOnly = 0, kFemaleOnly = 1, kUnisex = 2;

  static void Describe(TypeBuilder<Item>& type);

  void Init() override;

  // The row as its class; an unknown id or a row of another class is an error.
  template <class Row>
  static const Row* Get(const std::string& rowId) {
    return &dynamic_cast<const Row&>(*dict.at(rowId));
  }

  // These move one piece, and do nothing for a null list or an index below 0.
  static void AddNewItemToList(ItemList* list, const Ref<ItemVal>& item);
  static void RemvoveItemFromList(ItemList* list, int index);
  static void UnequipItemToList(ItemList* list, const Ref<ItemVal>& item);

  // The career's own lists. Restocking replaces the shop's.
  static inline Ref<ItemList> inventory, shop;

  // The rows of each kind in id order. Shoes have no list: they only come with a bottom.
  static inline std::vector<const ItemEquippable*> itemHelmet, itemGlove;
  static inline std::vector<const ItemAttachable*> itemBat, itemBall;
  static inline std::vector<const ItemCloth*> itemTop, itemBottom, itemAcc;
  static inline std::vector<const ItemUniform*> itemUniform;
  static inline std::vector<const ItemHair*> itemHair;
  static inline std::vector<const ItemFace*> itemFace;
  static inline std::vector<const ItemPurchasable*> itemFood, itemEtc;
  static inline std::vector<const ItemGift*> itemGift;

  std::string nameCode;
  ItemType type = ItemType::Helmet;
  const Sprite* showcaseSpr = nullptr;
  int genderType = kUnisex;
  // New looks wear tier 0 only.
  int tier = 0;
  std::vector<EffectOption> effect;
  UnlockCond unlockCond;

 protected:
  virtual void FindModels() {}

 private:
  static void AddToListOfKind(const Item* row);
  void FindArt();
  void CheckData() const;

  static inline bool isInitedList = false;
};

// Food and other goods, and the base of everything that has a price.
class ItemPurchasable : public Item {
 public:
  static void Describe(TypeBuilder<ItemPurchasable>& type);

  bool isNoSaleGoods = false;
  Cost cost;
  // Can also be had for watching an advert.
  bool useRewardAd = false;
};

// Helmets, gloves and shoes, and the base of everything worn as a part of the figure.
class ItemEquippable : public ItemPurchasable {
 public:
  static void Describe(TypeBuilder<ItemEquippable>& type);

  Handle<SkinnedMeshRenderer> playablePrefab;
  ColorValue colorValue;

 protected:
  void FindModels() override;
};

// Tops, bottoms and accessories.
class ItemCloth : public ItemEquippable {
 public:
  static void Describe(TypeBuilder<ItemCloth>& type);

  // The shoes that a bottom is worn with: its set item, or the plain ones.
  std::string ShoeId() const;

  std::string setItemId;
  // Stays on with a uniform.
  bool isUniformAcceptable = false;
};

class ItemHair : public ItemEquippable {
 public:
  static void Describe(TypeBuilder<ItemHair>& type);

  Handle<SkinnedMeshRenderer> helmetedHair;
  int hairTicket = 0;

 protected:
  void FindModels() override;
};

// Bats and balls, which figures hold.
class ItemAttachable : public ItemPurchasable {
 public:
  static void Describe(TypeBuilder<ItemAttachable>& type);

  Handle<Node> playablePrefab;
  const Material* playableMat = nullptr;
  Handle<Node> trailPrefab;

 protected:
  void FindModels() override;
};

class ItemFace : public Item {
 public:
  static void Describe(TypeBuilder<ItemFace>& type);

  Handle<SkinnedMeshRenderer> playablePrefab;

 protected:
  void FindModels() override;
};

struct Taste {
  uint8_t beauty = 0, utility = 0, maniac = 0, collectible = 0;

  static void Describe(TypeBuilder<Taste>& type);
};

// What gift shops sell, at a price that the player sets.
class ItemGift : public Item {
 public:
  static void Describe(TypeBuilder<ItemGift>& type);

  int gradeNum = 0;
  int minSellPrice = 0, maxSellPrice = 0;
  Taste taste;
};

// A club's uniform.
class ItemUniform : public Item {
 public:
  struct UniformSkin {
    Handle<SkinnedMeshRenderer> top, bottom, foot;

    static void Describe(TypeBuilder<UniformSkin>& type);
  };

  static void Describe(TypeBuilder<ItemUniform>& type);

  UniformSkin maleSkin, femaleSkin;
  const Material* mat = nullptr;

 protected:
  void FindModels() override;
};

}  // namespace VellPackage::Tycoon::Adoptor
