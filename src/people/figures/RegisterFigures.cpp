/*
 * Registers the outfit, animation, face and picture types of the figures in one call, with
 * PlayerEntityOutfit ahead of PlayerShowcaseEntityOutfit, which names it as its base in Describe.
 */
#include "engine/reflect/TypeBuilder.h"
#include "people/figures/CharAttachPoint.h"
#include "people/figures/PlayerShowcaseEntityOutfit.h"
#include "people/figures/RandomAnim.h"
#include "people/figures/RenderToImage.h"
#include "people/figures/face/FaceLayerAnim.h"
#include "people/figures/face/FaceTextureControl.h"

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
