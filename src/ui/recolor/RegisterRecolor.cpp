/*
 * Registers the recolouring components, but not the structs that they hold as fields.
 */
#include "engine/reflect/TypeBuilder.h"
#include "ui/recolor/MeshVertexColor.h"

namespace VellPackage {

void RegisterRecolor() {
  Register<MeshVertexColor>();
  Register<SkinMeshVertexColor>();
  Register<SkinMeshVertexColorDirect>();
}

}  // namespace VellPackage
