/*
 * Builds one dictionary of named objects from the data folder "Object" and resolves names through
 * it. Init must run before the first lookup. A row either holds its object directly or names a
 * bundle and an asset, and in the second case the bundle is opened only when the object is asked
 * for.
 */
#include "core/resources/ObjectDictionary.h"

#include "core/resources/AssetBundleManager.h"
#include "engine/assets/data/Data.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {
namespace {

// The form of the value picks the source: a map names an asset in a bundle, text such as "@a/b" is
// the resource path "a/b", and other text is a sprite's name.
ObjData ReadRow(const Data& entry) {
  ObjData row;
  row.name = entry.Key();
  if (entry.IsMap()) {
    entry.ExpectKeys({"bundleName", "assetName"});
    row.useAssetBundle = true;
    row.bundleName = entry.At("bundleName").AsString();
    row.assetName = entry.At("assetName").AsString();
  } else if (entry.AsString().starts_with('@')) {
    row.obj = Resources::Find(entry.AsString().substr(1));
    if (!row.obj) entry.Report("no such file");
  } else {
    row.obj = const_cast<Sprite*>(Sprite::Find(entry.AsString()));
  }
  return row;
}

}  // namespace

void ObjProvider::Describe(TypeBuilder<ObjProvider>& type) {
  type.Base<Asset>();
  type.Reader<&ObjProvider::Read>();
}

void ObjProvider::Read(const Data& data, DataReader&) {
  // A row whose reading throws is not added, since push_back is never reached.
  for (const Data& entry : data.Items()) ReportingErrors(entry, [&] { ObjList.push_back(ReadRow(entry)); });
}

void ObjectDictionary::Init() {
  _preparedDict.clear();
  for (const std::string& path : DataFiles::List("Object")) {
    const Handle<Object> content = Resources::Find(path);
    if (const Handle<ObjProvider> provider = content.As<ObjProvider>()) {
      for (const ObjData& row : provider->ObjList) _preparedDict.Set(row.name, row);
    } else if (content) {
      // "Object/modal" is entered as "modal". Without a slash, rfind gives npos, and npos + 1 is
      // 0, so the whole path is the name.
      const std::string name = path.substr(path.rfind('/') + 1);
      _preparedDict.Set(name, {name, content, false, "", ""});
    }
  }
}

Handle<Object> ObjectDictionary::GetObject(const std::string& name) {
  if (const ObjData* data = GetObjData(name)) return ExtractObjectFromData(*data);
  // An empty name counts as "no object" and is not reported.
  if (!name.empty()) ReportMissing("object", name);
  return nullptr;
}

// The pointer leads into the dictionary, which Init clears, so it must not be kept across another
// Init.
const ObjData* ObjectDictionary::GetObjData(const std::string& name) { return _preparedDict.Find(name); }

Handle<Object> ObjectDictionary::ExtractObjectFromData(const ObjData& data) {
  if (!data.useAssetBundle) return data.obj;
  const Ref<Bundle> bundle = AssetBundleManager::GetAssetBundleFromFile(data.bundleName);
  return bundle ? bundle->LoadAsset(data.assetName) : nullptr;
}

std::string ObjectDictionary::GetOBDataLink(Handle<const Object> obj) {
  for (const auto& [name, row] : _preparedDict) {
    // Bundle rows hold a null `obj`; without the first test, a null argument would match one of
    // them.
    if (obj && row.obj == obj) return name;
  }
  return "";
}

}  // namespace VellPackage
