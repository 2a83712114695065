#include "core/resources/ObjectDictionary.h"

#include "core/resources/AssetBundleManager.h"
#include "engine/assets/Data.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Templates.h"

namespace VellPackage {
namespace {

ObjData ReadRow(std::string_view section, const Data& entry) {
  ObjData row;
  row.name = entry.Key();
  if (section == "bundled") {
    entry.ExpectKeys({"bundleName", "assetName"});
    row.useAssetBundle = true;
    row.bundleName = entry.At("bundleName").AsString();
    row.assetName = entry.At("assetName").AsString();
  } else if (section == "sprites") {
    row.obj = const_cast<Sprite*>(Sprite::Find(entry.AsString()));
  } else {
    row.obj = Templates::Find(entry.AsString());
    if (!row.obj) entry.Report("no template \"" + entry.AsString() + '"');
  }
  return row;
}

}  // namespace

void ObjProvider::Describe(TypeBuilder<ObjProvider>& type) {
  type.Base<Asset>();
  type.Folder("Object");
  type.Reader<&ObjProvider::Read>();
}

void ObjProvider::Read(const Data& data, DataReader&) {
  data.ExpectKeys({"templates", "sprites", "bundled"});
  for (const Data& section : data.Items()) {
    if (!section.IsMap()) section.Fail("expected a map of names");
    for (const Data& entry : section.Items()) ObjList.push_back(ReadRow(section.Key(), entry));
  }
}

void ObjectDictionary::Init() {
  _preparedDict.clear();
  for (const ObjProvider* provider : Assets::LoadAll<ObjProvider>("Object")) {
    for (const ObjData& row : provider->ObjList) _preparedDict.Set(row.name, &row);
  }
}

Handle<Object> ObjectDictionary::GetObject(const std::string& name) {
  if (const ObjData* data = GetObjData(name)) return ExtractObjectFromData(*data);
  if (!name.empty()) ReportMissing("object", name);
  return nullptr;
}

const ObjData* ObjectDictionary::GetObjData(const std::string& name) { return _preparedDict.GetOr(name); }

Handle<Object> ObjectDictionary::ExtractObjectFromData(const ObjData& data) {
  if (!data.useAssetBundle) return data.obj;
  const Ref<Bundle> bundle = AssetBundleManager::GetAssetBundleFromFile(data.bundleName);
  return bundle ? bundle->LoadAsset(data.assetName) : nullptr;
}

std::string ObjectDictionary::GetOBDataLink(Handle<const Object> obj) {
  for (const auto& [name, row] : _preparedDict) {
    if (obj && row->obj == obj) return name;
  }
  return "";
}

}  // namespace VellPackage
