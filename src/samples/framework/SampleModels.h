#pragma once

#include "core/model/Model.h"
#include "core/model/ModelList.h"
#include "core/model/ModelOnScene.h"
#include "core/model/ModelStable.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One data asset of each kind, and a panel that shows them.
namespace VellPackage::Sample {

template <class Base>
class SampleCounters : public Base {
 public:
  static void Describe(TypeBuilder<SampleCounters>& type);

  // Mutable, so that the panel can count in the read-only kind too.
  mutable int a = 0;
  mutable int b = 0;
};

class SampleAppModel : public SampleCounters<Model<SampleAppModel>> {};
class SampleGameDataStable : public SampleCounters<ModelStable<SampleGameDataStable>> {};
class SampleDataOnScene : public SampleCounters<ModelOnScene<SampleDataOnScene>> {};

class SampleFoodListModel : public ModelList<SampleFoodListModel> {
 public:
  static void Describe(TypeBuilder<SampleFoodListModel>& type);

  std::string FoodNameID;
  const Sprite* spr = nullptr;
};

class SampleItemListModel : public ModelList<SampleItemListModel> {
 public:
  static void Describe(TypeBuilder<SampleItemListModel>& type);

  std::string itemNameID;
  const Sprite* spr = nullptr;
};

// Lists the two tables, and counts the three singletons up every frame.
class SampleMenuModel : public Component {
 public:
  static void Describe(TypeBuilder<SampleMenuModel>& type);

  Handle<Label> appModelText, stableText, onSceneText, foodText, itemText;

 private:
  void Update() override;
};

}  // namespace VellPackage::Sample
