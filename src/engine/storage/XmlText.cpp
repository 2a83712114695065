/*
 * Turns a described value into indented XML text. ToXmlText opens an element named after the type,
 * and XmlWriter goes down through the value by its TypeInfo kind: a plain value becomes the
 * element's text, a struct or class gets a child for each saved field, and a container gets one
 * for each entry. An unset optional or reference shows as a nil attribute. What the calls share is
 * the stack of class objects now being written, which catches rings.
 */
#include "engine/storage/XmlText.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Fault.h"
#include "engine/base/clock/DateTime.h"
#include "engine/storage/stream/StreamType.h"

namespace engine {
namespace {

template <class T>
std::string Printed(const void* value) {
  return fmt::format("{}", *static_cast<const T*>(value));
}

std::string TextOf(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case TypeKind::Bool: return Printed<bool>(value);
    case TypeKind::Byte: return Printed<uint8_t>(value);
    case TypeKind::Short: return Printed<int16_t>(value);
    case TypeKind::Int: return Printed<int>(value);
    case TypeKind::Long: return Printed<int64_t>(value);
    case TypeKind::Float: return Printed<float>(value);
    case TypeKind::Double: return Printed<double>(value);
    case TypeKind::String: return Printed<std::string>(value);
    case TypeKind::DateTime: return static_cast<const DateTime*>(value)->ToString();
    case TypeKind::Enum: return type.ValueName(type.access.getInt(value));
    default: return "";
  }
}

class XmlWriter {
 public:
  void Write(pugi::xml_node element, const TypeInfo& type, void* value) {
    switch (type.kind) {
      case TypeKind::Struct: return WriteFields(element, type, value);
      case TypeKind::Class: return WriteObject(element, type, *ValueAt<Object>(value));
      case TypeKind::List:
      case TypeKind::Map: return WriteItems(element, type, value);
      case TypeKind::Optional:
        // An optional is asked like a container of at most one item: size 0 gives nullptr, which
        // ends as a nil attribute.
        return WritePointee(element, type, type.access.size(value) ? type.access.item(value, 0) : nullptr);
      case TypeKind::Ref: return WritePointee(element, type, type.access.getShared(value).get());
      default: element.text() = TextOf(type, value).c_str();
    }
  }

 private:
  void WriteFields(pugi::xml_node element, const TypeInfo& type, void* value) {
    for (const FieldInfo& field : type.fields) {
      if (!ObjectStream::IsSaved(field)) continue;
      Write(element.append_child(std::string(field.name).c_str()), field.type(), field.access(value));
    }
  }

  void WriteObject(pugi::xml_node element, const TypeInfo& declared, Object& object) {
    const TypeInfo& type = TypeOf(object);
    // open_ holds just the path from the root to here, not what is already written. A record that
    // two fields share is therefore written out twice, while one met again below itself would
    // recurse without end and fails here.
    if (std::ranges::count(open_, &object) > 0) Fail("a " + type.name + " that contains itself has no XML text");
    // Named only where the object is of another class than its place declares, since the fields
    // below are then those of the actual class.
    if (&type != &declared) element.append_attribute("type") = type.name.c_str();
    open_.push_back(&object);
    WriteFields(element, type, &object);
    open_.pop_back();
  }

  void WriteItems(pugi::xml_node element, const TypeInfo& type, void* container) {
    for (size_t i = 0; i < type.access.size(container); ++i) {
      pugi::xml_node item = element.append_child("item");
      if (type.kind == TypeKind::Map) {
        Write(item.append_child("key"), type.key(), type.access.key(container, i));
        // From here on `item` is the value's element, so the Write below serves lists and maps
        // alike. The entry 3 -> a becomes an item with a key of 3 and a value of a.
        item = item.append_child("value");
      }
      Write(item, type.element(), type.access.item(container, i));
    }
  }

  void WritePointee(pugi::xml_node element, const TypeInfo& type, void* pointee) {
    if (pointee) return Write(element, type.element(), pointee);
    element.append_attribute("nil") = true;
  }

  std::vector<const Object*> open_;
};

}  // namespace

std::string ToXmlText(const TypeInfo& type, const void* value) {
  pugi::xml_document document;
  XmlWriter().Write(document.append_child(type.name.c_str()), type, const_cast<void*>(value));
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace engine
