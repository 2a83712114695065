/*
 * Selects one entry of a tab by activating it and deactivating the rest, through virtual methods
 * that each kind supplies. A group passes one index on to all its tabs.
 */
#include "ui/tabs/Tab.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void TabValue::Describe(TypeBuilder<TabValue>& type) { type.Field<&TabValue::currentTabNum>(); }

void TabValue::Select(int num) {
  // Stored before the callback and even when out of range, so handlers read the new index.
  currentTabNum = num;
  const int length = GetLength();
  if (num < 0 || num >= length) {
    outRangeCallback.Raise();
    OutOfRange();
  }
  for (int i = 0; i < length; ++i) i == num ? ActivateTab(i) : DeactivateTab(i);
}

void Tab::Describe(TypeBuilder<Tab>& type) {
  type.Base<Component>();
  type.Field<&Tab::currentTabNum>();
  type.Methods<&Tab::Select>();
}

void TabGroupValue::Describe(TypeBuilder<TabGroupValue>& type) { type.Field<&TabGroupValue::tabList>(); }

void TabGroupValue::Select(int num) {
  // Walks a copy, so a callback raised by a tab may change tabList without upsetting the loop.
  for (Handle<Tab> tab : std::vector(tabList)) tab->Select(num);
}

void TabGroup::Describe(TypeBuilder<TabGroup>& type) {
  type.Base<Component>();
  type.Field<&TabGroup::tabList>();
  type.Methods<&TabGroup::Select>();
}

}  // namespace VellPackage
