#pragma once

#include <string>

#include "engine/reflect/TypeInfo.h"

namespace engine {

// The saved fields of a value as an XML document, for people to read. Throws for a record that contains itself.
std::string ToXmlText(const TypeInfo& type, const void* value);

}  // namespace engine
