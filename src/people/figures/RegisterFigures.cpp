#include "engine/reflect/TypeBuilder.h"
#include "people/figures/CharAttachPoint.h"
#include "people/figures/FaceLayerAnim.h"
#include "people/figures/FaceTextureControl.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "people/figures/RandomAnim.h"
#include "people/figures/RenderToImage.h"

namespace VellPackage::Tycoon::Adoptor {

void RegisterFigures() {
  Register<PlayerEntityOutfit>();
  Register<PlayerShowcaseEntityOutfit>();
  Register<CharAttachPoint>();
  Register<IdleAndRandomAnim>();
  Register<RandomAnim>();
  Register<RandomAnim2>();
  Register<FaceLayerAnim>();
  Register<FaceTextureControl>();
  Register<RenderToImage>();
}

}  // namespace VellPackage::Tycoon::Adoptor
