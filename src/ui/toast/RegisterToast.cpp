#include "engine/reflect/TypeBuilder.h"
#include "ui/toast/ToasterMessage.h"

namespace VellPackage {

void RegisterToast() {
  Register<ToasterMessage>();
  Register<ToasterMessageWithImageText>();
  Register<ToasterAnchor>();
}

}  // namespace VellPackage
