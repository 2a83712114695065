/*
 * Turns text from the data, such as MenuShop.OnButtonTab(2), into a bound call and makes that call
 * when its event occurs. Read splits the text, checks that the type has a fitting method and finds
 * the target in the template. Invoke looks the method up again by name, on the target's actual
 * type, or on the named class for a static method.
 */
#include "engine/scene/templates/MethodCall.h"

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"

namespace engine {
namespace {

// Node has to match exactly, while a component also matches through a base class; the first one on
// the node wins.
Object* OwnObjectOfType(Node& node, const TypeInfo& type) {
  if (&type == &DescriptionOf<Node>()) return &node;
  for (const auto& component : node.Components()) {
    if (TypeOf(*component).IsA(type)) return component.get();
  }
  return nullptr;
}

Object* FindBelow(Node& node, const TypeInfo& type) {
  if (Object* own = OwnObjectOfType(node, type)) return own;
  for (const auto& child : node.ChildNodes()) {
    if (Object* found = FindBelow(*child, type)) return found;
  }
  return nullptr;
}

// The first walk looks only at the scope and its ancestors, so an ancestor wins over any
// descendant. The second searches whole subtrees, beginning with the scope's own and widening by
// one level at a time.
Object* FindNearest(Handle<Node> scope, const TypeInfo& type) {
  for (Handle<Node> node = scope; node; node = node->Parent()) {
    if (Object* own = OwnObjectOfType(*node, type)) return own;
  }
  for (Handle<Node> node = scope; node; node = node->Parent()) {
    if (Object* found = FindBelow(*node, type)) return found;
  }
  return nullptr;
}

// Without a constant, any method of that name with at most one parameter will do.
const MethodInfo* FindCallable(const TypeInfo& type, const std::string& name, const Variant& constant) {
  if (KindOf(constant) != VariantKind::None) return type.FindMethod(name, std::span(&constant, 1));
  for (const MethodInfo& method : type.methods) {
    if (method.name == name && method.parameters.size() <= 1) return &method;
  }
  return type.base ? FindCallable(*type.base, name, constant) : nullptr;
}

}  // namespace

void MethodCall::Describe(TypeBuilder<MethodCall>& type) {
  using T = MethodCall;
  type.Fields<&T::target, &T::staticClass, &T::method, &T::argument>();
  type.Reader<&T::Read>();
}

void MethodCall::Read(const Data& data, DataReader& reader) {
  *this = {};
  if (data.IsNull()) return;
  std::string text = data.AsString();
  // The argument is cut off before the dot is looked for, as a constant such as 1.5 or a text may
  // hold a dot itself.
  if (const size_t open = text.find('('); open != std::string::npos && text.ends_with(')')) {
    argument = Data::Parse(text.substr(open + 1, text.size() - open - 2), data.Where()).AsVariant();
    text.resize(open);
  }
  const size_t dot = text.rfind('.');
  if (dot == std::string::npos) data.Fail("expected Type.Method, found \"" + text + "\"");
  const size_t colon = text.rfind(':', dot);
  // For panel/tabs:Tab.Select the colon is at 10 and the dot at 14, which gives Tab. Without a
  // colon, npos + 1 wraps to 0 and the length comes to `dot`, so the name starts at the beginning.
  const std::string typeName = text.substr(colon + 1, dot - colon - 1);
  const std::string methodName = text.substr(dot + 1);
  const TypeInfo* type = Types::FindByName(typeName);
  if (!type) data.Fail("unknown type " + typeName);
  const MethodInfo* found = FindCallable(*type, methodName, argument);
  if (!found) data.Fail(typeName + " describes no method " + methodName + " for this argument");

  const Handle<Node> scope = reader.Scope().As<Node>();
  // A static method leaves `target` empty, and Invoke then goes by staticClass.
  if (found->isStatic) {
    staticClass = typeName;
  } else if (colon != std::string::npos) {
    target =
        Templates::Resolve(data.Derive(Data::Kind::Scalar, text.substr(0, dot)), scope, [](Object*) { return true; });
  } else if (!(target = FindNearest(scope, *type))) {
    data.Fail("this template has no " + typeName);
  }
  method = methodName;
}

void MethodCall::Invoke(const Variant& eventValue) const {
  const TypeInfo* type = target ? &TypeOf(*target) : Types::FindByName(staticClass);
  if (!type) return;
  // Copied, as the method may destroy whatever holds this call.
  const Variant value = KindOf(argument) == VariantKind::None ? eventValue : argument;
  const MethodInfo* found = type->FindMethod(method, std::span(&value, 1));
  // The method may take no parameter, in which case the value is dropped: the span below is cut to
  // the method's parameter count.
  if (!found) found = type->FindMethod(method, {});
  if (!found) return ReportMissing("method", type->name + "." + method);
  Guarded(type->name + "." + method, [&] { found->invoke(target.Get(), std::span(&value, found->parameters.size())); });
}

}  // namespace engine
