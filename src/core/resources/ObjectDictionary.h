#pragma once

#include "core/Prelude.h"
#include "engine/assets/Resources.h"

namespace VellPackage {

// One named object: a template or a sprite, or the place of one in a bundle.
struct ObjData {
  std::string name;
  Handle<Object> obj;
  bool useAssetBundle = false;
  std::string bundleName;
  std::string assetName;
};

// A list of named objects in the folder "Object"; docs/data.md shows its form.
class ObjProvider : public Asset {
 public:
  static void Describe(TypeBuilder<ObjProvider>& type);
  void Read(const Data& data, DataReader& reader);

  std::vector<ObjData> ObjList;
};

// Modals, tips, effects and sprites by a short name: `GetObject<Node>("modal")`, `GetObject<Sprite>("effFan")`.
class ObjectDictionary {
 public:
  // Enters the providers' rows, and each template of the folder "Object" under its file's name. Of two rows with one
  // name, the later wins.
  static void Init();

  // An unknown name gives none and is reported as missing. Ask GetObjData about a name that need not exist.
  static Handle<Object> GetObject(const std::string& name);
  template <class T>
  static Resources::Pointer<T> GetObject(const std::string& name) {
    return Resources::As<T>(GetObject(name));
  }
  static const ObjData* GetObjData(const std::string& name);

  static Handle<Object> ExtractObjectFromData(const ObjData& data);
  template <class T>
  static Resources::Pointer<T> ExtractObjectFromData(const ObjData& data) {
    return Resources::As<T>(ExtractObjectFromData(data));
  }

  // The first name of the object, or the empty text.
  static std::string GetOBDataLink(Handle<const Object> obj);

 private:
  static inline OrderedMap<std::string, ObjData> _preparedDict;
};

}  // namespace VellPackage
