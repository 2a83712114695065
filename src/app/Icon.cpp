#include "app/Icon.h"

#include "engine/assets/Asset.h"
#include "engine/font/Stamp.h"
#include "engine/render/Drawing.h"
#include "engine/render/mesh/Mesh.h"

namespace app {

engine::Bitmap DrawIcon(int side) {
  // Drawn large and then averaged down, which keeps the small sizes crisp.
  constexpr int kDrawnSide = 512;
  const engine::Mesh* mesh = engine::Assets::Get<engine::Mesh>("Icon");
  if (!mesh) return {};
  const engine::Stamp drawn{engine::RenderMeshIcon(*mesh, kDrawnSide, kDrawnSide)};
  return side == kDrawnSide ? drawn.bitmap : drawn.Resized(side, side).bitmap;
}

}  // namespace app
