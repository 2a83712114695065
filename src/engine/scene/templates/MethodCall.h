#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {

// A call that data binds to a button or another event:
//
//   MenuOption.OnButtonBGM          the nearest MenuOption: on this node, above it, or else anywhere in the template
//   MenuShop.OnButtonTab(2)         with a constant argument: a number, true, false or text
//   panel/tabs:Tab.Select(1)        the component on that node
//   SharedControlSB.MatchEnd        a static method
struct MethodCall {
  Handle<Object> target;
  std::string staticClass;  // In place of `target`.
  std::string method;
  Variant argument;

  static void Describe(TypeBuilder<MethodCall>& type);
  void Read(const Data& data, DataReader& reader);

  // A method with a parameter but no constant gets the event's own value. Nothing happens once the target is gone.
  void Invoke(const Variant& eventValue = {}) const;
};

}  // namespace engine
