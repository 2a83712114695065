/*
 * Checks the ways to reach an asset: by name through ObjectDictionary or Res, by path through Res
 * and its cache, and out of a bundle. The fixture writes small data files and boots a game over
 * them. Asynchronous requests report into one shared list, so the tests can check the order of the
 * answers as well as their content.
 */
#include <gmock/gmock.h>

#include "core/resources/AssetBundleManager.h"
#include "core/resources/ObjectDictionary.h"
#include "core/resources/ResAsyncManager.h"
#include "core/settings/PrefVellPackage.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/paint/Sprite.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/templates/Templates.h"
#include "tests/support/TestGame.h"

namespace VellPackage {
namespace {

using testing::ElementsAre;

// It is an Object so that it can be handed over as the receiver of a bundle, together with a
// member function.
class ResourcesTest : public testing::Test, public Object {
 protected:
  void SetUp() override {
    for (const char* path : {"Test/a", "Test/b", "Object/loose", "Bundle/one/cup", "Bundle/two/cup"}) {
      DataFiles::AddText(std::string(path) + ".yaml", "position: [1, 2, 3]");
    }
    DataFiles::AddText("Bundle/one/glass.yaml", "Material: {opacity: 0.5}");
    // The two provider files both define "twice", and the tests expect the row of zz, the later
    // one, to win. Three rows here link to Test/a, which lets a test see which name the reverse
    // lookup picks.
    DataFiles::AddText("Object/zy.yaml",
                       "ObjProvider: {first: '@Test/a', second: '@Test/a', twice: '@Test/a', dot: circle}");
    DataFiles::AddText("Object/zz.yaml", "ObjProvider: {twice: '@Test/b', cup: {bundleName: one, assetName: cup}}");
    DataFiles::AddText("Res/Test.yaml", "resourcesList: [{name: a, path: Test/a}]");
    test::BootGame();
  }

  ResCallback Note() {
    return [this](const std::string& path, Handle<Object> object) {
      answers.push_back(path + (object ? "" : " missing"));
    };
  }
  void NoteBundle(Ref<Bundle> bundle) { answers.push_back(bundle ? bundle->Name() : "missing"); }
  void Request(const std::string& name) {
    AssetBundleManager::GetAssetBundleAsync(name, this, &ResourcesTest::NoteBundle);
  }

  std::vector<std::string> answers;
};

TEST_F(ResourcesTest, NamedObjectsComeFromRowsFilesAndBundles) {
  EXPECT_EQ(ObjectDictionary::GetObject<Node>("twice")->Name(), "b");
  // No row names "loose"; it is found as the file Object/loose.
  EXPECT_EQ(ObjectDictionary::GetObject<Node>("loose")->Name(), "loose");
  EXPECT_EQ(ObjectDictionary::GetObject<Node>("cup")->Name(), "cup");
  EXPECT_TRUE(ObjectDictionary::GetObject<Sprite>("dot"));
  // The lookup also goes by type: "dot" is a sprite, so asking for a node of that name gives
  // nothing.
  EXPECT_FALSE(ObjectDictionary::GetObject<Node>("dot"));
  EXPECT_EQ(ObjectDictionary::GetOBDataLink(Templates::Get("Test/a")), "first");
}

TEST_F(ResourcesTest, OnlyLoadsByPathAreCachedAndMissesToo) {
  EXPECT_TRUE(Res::Load<Node>("a"));
  EXPECT_FALSE(Res::LoadfromCache("Test/a"));
  // A null entry counts as a known miss: the next load by path returns it without turning to the
  // file, which does exist. Clearing the cache makes the file reachable again.
  Res::AddObjectToCache("Test/a", nullptr);
  EXPECT_FALSE(Res::LoadFromPath("Test/a"));
  Res::ClearAllCache(false);
  EXPECT_TRUE(Res::LoadFromPath("Test/a"));
  EXPECT_TRUE(Res::LoadfromCache("Test/a"));

  const Handle<Node> shelf = Node::Create("shelf");
  shelf->SetTag("Shelf");
  shelf->SetLocalPosition({10, 0, 0});
  // The instance keeps its place in the world when it goes under the shelf: the template's x of 1
  // less the shelf's 10 gives a local x of -9.
  EXPECT_EQ(Res::InstanceResource("a", "Shelf")->LocalPosition(), Vec3(-9, 2, 3));
}

TEST_F(ResourcesTest, QueuedLoadsAnswerInOrderUnlessCancelled) {
  Res::LoadAsyncFromPath("Test/b", Note());
  Res::LoadAsyncFromPath("Test/none", Note());
  Res::LoadAsync("a", Note());
  Res::LoadAsync("nameless", Note());
  test::RunFrames();
  ResAsyncManager::CancelLoad("Test/b");
  test::RunFrames(10);
  // A name without a path is answered ahead of the queue, though it was asked for last. The others
  // keep their order, and the cancelled Test/b gives no answer.
  EXPECT_THAT(answers, ElementsAre("nameless missing", "Test/none missing", "Test/a"));
  Res::LoadAsyncFromPath("Test/b", Note());
  // No frame runs after the request, so this answer has to come within the call itself.
  EXPECT_EQ(answers.back(), "Test/b");
}

TEST_F(ResourcesTest, AtMostFiveBundlesLoadAtOnceAndWaitingRequestsMerge) {
  // Seven requests name six bundles. The repeated "one" takes no place of its own, so one, x, y, z
  // and w fill the five places and "two" has to wait.
  for (const char* name : {"one", "one", "x", "y", "z", "w", "two"}) Request(name);
  ASSERT_TRUE(test::RunUntil([this] { return !answers.empty(); }, 1));
  EXPECT_THAT(answers, ElementsAre("one", "missing", "missing", "missing", "missing"));
  test::RunFrames(5);
  Request("one");
  // "two" was loaded once places were free, while the new request for "one" is answered within the
  // call, as its bundle is already loaded.
  EXPECT_THAT(std::span(answers).subspan(5), ElementsAre("two", "one"));

  PrefVellPackage::Instance->allwaysLoadAssetBundle = {"two"};
  // The list of exceptions is empty, so "two" survives through the setting alone.
  AssetBundleManager::UnloadAssetBundlesExcept({}, true);
  EXPECT_FALSE(AssetBundleManager::GetAssetBundleFromCache("one"));
  EXPECT_TRUE(AssetBundleManager::GetAssetBundleFromCache("two"));
}

TEST_F(ResourcesTest, RenderersTakeMaterialsFromBundles) {
  // The same material is assigned by two routes, a single component and a list whose pairs give
  // the bundle and then the material. An opacity of 0.5 shows that it came from the bundle's file.
  DataFiles::AddText("Test/Glass.yaml", R"(children:
  - {mesh: {box: 1}, AssignABundleMat: {render: ., bundleName: one, matName: glass}}
  - {mesh: {box: 1}, AssignABundleMatList: {render: ., info: [[one, glass]]}}
)");
  for (const Handle<Node> child : Instantiate(Templates::Get("Test/Glass"))->Children()) {
    const Material* material = child->GetComponent<MeshRenderer>()->material;
    EXPECT_TRUE(material && material->opacity == 0.5f);
  }
}

}  // namespace
}  // namespace VellPackage
