#pragma once

#include "economy/Cost.h"

namespace engine {
class Image;
class Label;
class RichLabel;
}  // namespace engine

namespace VellPackage {

// Shows a cost as an icon beside a plain label. Packages and real money leave the label to the caller.
struct CostText {
  Handle<Image> typeImage;
  Handle<Label> costText;
  bool formatted = false;

  static void Describe(TypeBuilder<CostText>& type);
  void SetCost(const Cost& cost) const;
};

// The same in one rich label. In data the label's path alone will do.
struct CostTextMesh {
  Handle<RichLabel> costText;
  bool formatted = false;

  static void Describe(TypeBuilder<CostTextMesh>& type);
  void SetCost(const Cost& cost) const;
};

}  // namespace VellPackage
