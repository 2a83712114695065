/*
 * On each update the panel writes the counters of three singletons and the rows of two tables into
 * its labels, raising the counters as it goes. The singletons have to exist before its first
 * update.
 */
#include "samples/framework/SampleModels.h"

#include "engine/base/Format.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"

namespace VellPackage::Sample {
namespace {

template <class Counters>
void ShowAndCount(const Counters& counters, Label& label) {
  // The value is shown before it goes up, so a counter at 0 prints 0 and holds 1 afterwards.
  label.SetText(Format("a = {0}", counters.a++) + Format("\nb = {0}", counters.b++));
}

// The member pointer tells both which table to walk and which column to print; an empty table
// gives an empty text.
template <class Row>
std::string ListRows(std::string Row::*name) {
  std::string text;
  for (const Row* row : Row::list) text += Format("{0} = {1}\n", row->id, row->*name);
  return text;
}

}  // namespace

template <class Kind>
void SampleCounters<Kind>::Describe(TypeBuilder<SampleCounters>& type) {
  type.template Base<Kind>();
  type.template Fields<&SampleCounters::a, &SampleCounters::b>();
}
// Describe is defined here and not in the header, so a new kind of counter needs a line of its own
// here to link.
template class SampleCounters<Model<SampleAppModel>>;
template class SampleCounters<ModelStable<SampleGameDataStable>>;
template class SampleCounters<ModelOnScene<SampleDataOnScene>>;

void SampleFoodListModel::Describe(TypeBuilder<SampleFoodListModel>& type) {
  type.Base<ModelList>();
  type.Fields<&SampleFoodListModel::FoodNameID, &SampleFoodListModel::spr>();
}

void SampleItemListModel::Describe(TypeBuilder<SampleItemListModel>& type) {
  type.Base<ModelList>();
  type.Fields<&SampleItemListModel::itemNameID, &SampleItemListModel::spr>();
}

void SampleMenuModel::Describe(TypeBuilder<SampleMenuModel>& type) {
  using T = SampleMenuModel;
  type.Base<Component>();
  type.Fields<&T::appModelText, &T::stableText, &T::onSceneText, &T::foodText, &T::itemText>();
}

void SampleMenuModel::Update() {
  ShowAndCount(*SampleAppModel::Instance, *appModelText);
  ShowAndCount(*SampleGameDataStable::Instance, *stableText);
  ShowAndCount(*SampleDataOnScene::Instance, *onSceneText);
  foodText->SetText(ListRows(&SampleFoodListModel::FoodNameID));
  itemText->SetText(ListRows(&SampleItemListModel::itemNameID));
}

}  // namespace VellPackage::Sample
