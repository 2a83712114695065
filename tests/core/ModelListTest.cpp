/*
 * Loads models from a YAML file into a table shared by a base type and its subclass, and checks
 * that a scene singleton admits one instance.
 */
#include "core/model/ModelList.h"

#include <gmock/gmock.h>

#include "core/model/ModelOnScene.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {
namespace {

struct Fruit : ModelList<Fruit> {};
struct Berry : Fruit {};
struct Orchard : ModelOnScene<Orchard> {};

TEST(ModelListTest, SubclassesShareOneTableInIdOrderAndARepeatedIdIsReported) {
  Register<Fruit>();
  Register<Berry>();
  DataFiles::AddText("Model/Fruit.yaml", "Fruit: [{id: pear}, {id: Fig}]\nBerry: [{id: currant}, {id: pear}]");
  FaultCapture faults;
  ModelListBase::OnLoad();

  std::vector<std::string> ids;
  for (const Fruit* fruit : Fruit::list) ids.push_back(fruit->id);
  // The order ignores case; by plain byte order "Fig" would come first. The second "pear" is
  // reported and not listed.
  EXPECT_THAT(ids, testing::ElementsAre("currant", "Fig", "pear"));
  EXPECT_EQ(Fruit::Find("plum"), nullptr);
  EXPECT_THAT(faults.Text(), testing::HasSubstr("pear"));
}

TEST(ModelListTest, ASecondSceneSingletonRemovesItself) {
  const Handle<Orchard> first = Node::Create("first")->AddComponent<Orchard>();
  const Handle<Node> second = Node::Create("second");
  second->AddComponent<Orchard>();
  // Adding the component destroys its whole node at once, so the handle is already empty.
  EXPECT_FALSE(second);
  EXPECT_EQ(Orchard::Instance, first);
}

}  // namespace
}  // namespace VellPackage
