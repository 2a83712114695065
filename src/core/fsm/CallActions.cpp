/*
 * Lets a state machine call methods of registered types by name. ExpandShortForm turns a one-line
 * call into a full action. The data check compares constant names and declared kinds with the
 * described signatures. At run time Call evaluates the parameters, lets the subclass find the
 * receiver, looks the method up, invokes it and stores the result. The subclasses differ in their
 * receiver: a class for static methods, an object for the others.
 */
#include "core/fsm/CallActions.h"

#include <algorithm>

#include "engine/assets/data/Data.h"
#include "engine/base/Format.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"

namespace VellPackage {
namespace {

const std::string* ConstantText(const FsmValue& value) { return std::get_if<std::string>(&value.constant); }

std::string InvalidClass(const std::string& name) { return "Class is invalid: " + name + "\n"; }

std::string InvalidMethod(const std::string& name) { return "Invalid Method Name or Parameters: " + name + "\n"; }

// Those of the bases too.
std::vector<const MethodInfo*> Overloads(const TypeInfo& type, const std::string& name) {
  std::vector<const MethodInfo*> found;
  // Walks from the type itself up to its bases, so the most derived methods come first.
  for (const TypeInfo* owner = &type; owner; owner = owner->base) {
    for (const MethodInfo& method : owner->methods) {
      if (method.name == name) found.push_back(&method);
    }
  }
  return found;
}

// As a call by name passes them: an int also serves for a long or a float.
bool Fit(std::span<const Variant> arguments, const std::vector<VariantKind>& kinds) {
  // Lists of different lengths are never equal, so this checks the number of arguments as well.
  return std::ranges::equal(arguments, kinds, [](const Variant& given, VariantKind wanted) {
    const VariantKind kind = KindOf(given);
    return kind == wanted ||
           (kind == VariantKind::Int && (wanted == VariantKind::Long || wanted == VariantKind::Float));
  });
}

// None is the kind of a variable declared without a value, which may come to hold anything.
bool Serves(VariantKind given, VariantKind expected) {
  // An int serves where a float is expected, but not the reverse. Unlike Fit this judges
  // declarations, so an unknown kind passes here and is settled at run time by the real value.
  return given == expected || given == VariantKind::None || expected == VariantKind::None ||
         (given == VariantKind::Int && (expected == VariantKind::Long || expected == VariantKind::Float));
}

Handle<Component> FirstOfType(const std::vector<Handle<Component>>& components, const TypeInfo& type) {
  for (const Handle<Component> component : components) {
    // typeid gives the component's actual class, so a subclass of the wanted type also matches.
    // Components of unregistered classes are skipped.
    const TypeInfo* own = Types::Find(typeid(*component));
    if (own && own->IsA(type)) return component;
  }
  return nullptr;
}

// The nearest match wins: first the node and its ancestors going up, then what lies below the
// node, and last the scenes as a whole.
Handle<Component> FindNear(Handle<Node> node, const TypeInfo& type) {
  for (Handle<Node> above = node; above; above = above->Parent()) {
    if (const auto found = FirstOfType(above->GetComponents<Component>(), type)) return found;
  }
  if (const auto found = FirstOfType(node->GetComponentsInChildren<Component>(true), type)) return found;
  return FirstOfType(Scenes::FindComponents<Component>(true), type);
}

}  // namespace

void CallAction::Describe(TypeBuilder<CallAction>& type) {
  using T = CallAction;
  type.Base<FsmAction>();
  type.Fields<&T::methodName, &T::parameters, &T::actInExitState, &T::storeResult, &T::everyFrame>();
  type.Check<&T::Check>(CheckedBy::DataCheck);
}

// For "Door.Open(1, 2)" the class is Door, the method Open and the parameters are parsed from "[1,
// 2]". The result is a map with one key, the action's name, which holds the fields.
Data CallAction::ExpandShortForm(const Data& call) {
  const std::string& text = call.AsString();
  // Without a closing bracket at the end, `open` is npos and the whole text is the callee.
  const size_t open = text.ends_with(')') ? text.find('(') : std::string::npos;
  const std::string callee = text.substr(0, open);
  // The last dot divides, so a class name may contain dots itself. The arguments are already cut
  // off, so the dot of a 0.5 among them does no harm.
  const size_t dot = callee.rfind('.');
  const TypeInfo* type = dot == std::string::npos ? nullptr : Types::FindByName(callee.substr(0, dot));
  if (!type) call.Fail("expected Class.Method with a registered class, found \"" + text + "\"");
  const std::string name = callee.substr(dot + 1);
  const std::vector<const MethodInfo*> overloads = Overloads(*type, name);
  if (overloads.empty()) call.Fail(type->name + " describes no method " + name);
  const bool isStatic = overloads.front()->isStatic;

  Data fields = call.Derive(Data::Kind::Map);
  // Each action gets the name it searches by: PMCallStaticMethod looks up full names, PMCallMethod
  // short ones.
  fields.Set(isStatic ? "className" : "behaviour",
             call.Derive(Data::Kind::Scalar, isStatic ? type->fullName : type->name));
  fields.Set("methodName", call.Derive(Data::Kind::Scalar, name));
  if (open != std::string::npos) {
    fields.Set("parameters", Data::Parse("[" + text.substr(open + 1, text.size() - open - 2) + "]", call.Where()));
  }
  Data line = call.Derive(Data::Kind::Map);
  line.Set(isStatic ? "PMCallStaticMethod" : "PMCallMethod", std::move(fields));
  return line;
}

// With actInExitState set, entering makes no call and leaves it to OnExit.
void CallAction::OnEnter() {
  if (!actInExitState) Call();
  if (!everyFrame) Finish();
}

void CallAction::OnExit() {
  if (actInExitState) Call();
}

void CallAction::Call() {
  // Evaluated anew for each call, as variables may have changed, and before LookUp, which chooses
  // the overload by these values.
  parametersArray.clear();
  for (const FsmValue& parameter : parameters) parametersArray.push_back(ValueOf(parameter));
  const Receiver receiver = FindReceiver();
  if (!receiver.type || !LookUp(*receiver.type)) return Finish();

  // For a static method the receiver has no object, so invoke gets a null pointer.
  const Variant result = cachedMethodInfo->invoke(receiver.object.Get(), parametersArray);
  if (!storeResult.variable.empty()) Machine().SetVariable(storeResult.variable, result);
}

bool CallAction::LookUp(const TypeInfo& type) {
  const std::string name = StringOf(methodName);
  // The argument kinds are compared too, because a variable may hold another kind than last time
  // and need another overload. A failed search leaves the cache empty, so the next call searches
  // again.
  if (cachedMethodInfo && cachedType == &type && cachedMethodName == name && Fit(parametersArray, *cachedParameterInfo))
    return true;
  errorString.clear();
  cachedType = &type;
  cachedMethodName = name;
  cachedMethodInfo = type.FindMethod(name, parametersArray);
  cachedParameterInfo = cachedMethodInfo ? &cachedMethodInfo->parameters : nullptr;
  if (cachedMethodInfo) return true;
  errorString += InvalidMethod(name);
  ReportMissing("method", type.name + "." + name);
  return false;
}

void CallAction::Check() {
  if (const std::string error = ErrorCheck(); !error.empty()) ReportFault(error);
}

// Returns an empty text when one overload fits or when the method's name is not a constant and
// cannot be judged yet.
std::string CallAction::CheckAgainst(const TypeInfo& type) const {
  const std::string* name = ConstantText(methodName);
  if (!name) return "";
  // Stands if there is no overload at all. If there are some and none fits, the error of the last
  // one is returned.
  std::string error = InvalidMethod(*name);
  for (const MethodInfo* method : Overloads(type, *name)) {
    error = CheckSignature(*method);
    if (error.empty()) break;
  }
  return error;
}

std::string CallAction::CheckSignature(const MethodInfo& method) const {
  if (method.parameters.size() != parameters.size()) {
    return Format("Parameter count does not match method.\nMethod has {0} parameters.\nYou specified {1} paramaters.",
                  static_cast<int>(method.parameters.size()), static_cast<int>(parameters.size()));
  }
  for (size_t i = 0; i < parameters.size(); ++i) {
    const VariantKind given = DeclaredKindOf(parameters[i]);
    if (Serves(given, method.parameters[i])) continue;
    return Format("Parameters do not match method signature.\nParameter {0} ({1}) should be of type: {2}",
                  static_cast<int>(i + 1), KindName(given), KindName(method.parameters[i]));
  }
  // A result may be ignored, so without a store any method will do.
  if (storeResult.IsNone()) return "";
  if (method.result == VariantKind::None) return "Method does not have return.\nSpecify 'none' in Store Result.";
  // The result needs a variable to go to, and the kinds are compared in that direction: an int
  // result may go into a float variable, a float result not into an int one.
  if (storeResult.variable.empty() || !Serves(method.result, DeclaredKindOf(storeResult))) {
    return std::string("Store Result is of the wrong type.\nIt should be of type: ") + KindName(method.result);
  }
  return "";
}

void PMCallStaticMethod::Describe(TypeBuilder<PMCallStaticMethod>& type) {
  type.Base<CallAction>();
  type.Field<&PMCallStaticMethod::className>();
}

CallAction::Receiver PMCallStaticMethod::FindReceiver() {
  // The class is searched for only when the name changes, so an unknown one is reported once and
  // not at each call.
  if (const std::string name = StringOf(className); name != cachedClassName) {
    cachedClassName = name;
    cachedClass = Types::FindByFullName(name);
    errorString.clear();
    if (!cachedClass && !name.empty()) {
      errorString += InvalidClass(name);
      ReportMissing("class", name);
    }
  }
  return {cachedClass};
}

std::string PMCallStaticMethod::ErrorCheck() const {
  const std::string* name = ConstantText(className);
  if (!name) return "";
  const TypeInfo* type = Types::FindByFullName(*name);
  if (!type) return InvalidClass(*name);
  const std::string* method = ConstantText(methodName);
  // CheckAgainst does not look at isStatic, so a name that has only instance methods is turned
  // down here.
  if (method && std::ranges::none_of(Overloads(*type, *method), &MethodInfo::isStatic)) return InvalidMethod(*method);
  return CheckAgainst(*type);
}

void PMCallMethod::Describe(TypeBuilder<PMCallMethod>& type) {
  type.Base<CallAction>();
  type.Field<&PMCallMethod::behaviour>();
}

CallAction::Receiver PMCallMethod::FindReceiver() {
  // A constant names a class, whose component is searched for once and kept until its handle
  // becomes empty. Otherwise the object is read anew at each call.
  if (const std::string* name = ConstantText(behaviour)) {
    const TypeInfo* type = cachedBehaviour ? nullptr : Types::FindByName(*name);
    if (type) cachedBehaviour = FindNear(Machine().GetNode(), *type);
  } else {
    const Variant value = ValueOf(behaviour);
    const auto* object = std::get_if<Handle<Object>>(&value);
    cachedBehaviour = object ? *object : nullptr;
  }
  // The object's own type is used, not the named one, so methods that a subclass describes are
  // found too.
  return {cachedBehaviour ? &TypeOf(*cachedBehaviour) : nullptr, cachedBehaviour};
}

std::string PMCallMethod::ErrorCheck() const {
  // What a variable will hold is known only at run time, so there is nothing to check yet.
  if (!behaviour.variable.empty()) return "";
  const std::string* name = ConstantText(behaviour);
  const TypeInfo* type = name ? Types::FindByName(*name) : nullptr;
  return type ? CheckAgainst(*type) : "Behaviour is invalid!\n";
}

}  // namespace VellPackage
