/*
 * Enters the resource types in the reflection registry and teaches the data reader to look up
 * object names.
 */
#include "core/resources/AssetBundleManager.h"
#include "core/resources/BundleUsers.h"
#include "core/resources/ObjectDictionary.h"
#include "core/resources/ResAsyncManager.h"
#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterResources() {
  Register<ObjProvider>();
  Register<ResProvider>();
  Register<ResAsyncManager>();
  Register<AssetBundleManager>();
  Register<AssignABundleMat>();
  Register<AssignABundleMatList>();
  Register<PMAssetBundle>();
  // GetObjData fits as the lookup because it answers an unknown name with null and reports nothing
  // itself.
  DataReader::AddNameKind("object", ObjectDictionary::GetObjData);
}

}  // namespace VellPackage
