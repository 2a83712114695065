/*
 * Registers the toast components and hands ToasterMessage::TellFileLosses to the key-value storage
 * as its handler for losses.
 */
#include "engine/reflect/TypeBuilder.h"
#include "engine/storage/KeyValueFile.h"
#include "ui/toast/ToasterMessage.h"

namespace VellPackage {

void RegisterToast() {
  Register<ToasterMessage>();
  Register<ToasterMessageWithImageText>();
  Register<ToasterAnchor>();
  OnKeyValueFileLoss(&ToasterMessage::TellFileLosses);
}

}  // namespace VellPackage
