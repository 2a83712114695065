#pragma once

#include "engine/widgets/controls/Button.h"

namespace engine {

// The arrow of a page or the cross of a dialog. Without a `tap` of its own it presses the back key, so that both ways
// out always do the same.
class BackButton : public Button {
 protected:
  void OnCreated() override;
};

}  // namespace engine
