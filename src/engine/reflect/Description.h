/*
 * Builds a TypeInfo for a C++ type at compile time and on first use. DescriptionOf declares the
 * entry and lets the Describer that matches the type fill it with small functions that work on
 * untyped addresses, so that code such as Cloner can handle values without knowing their type.
 * Passing and Invoker do the same for methods: they turn a call with typed parameters into one
 * over Variants.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/TypeInfo.h"

// How each C++ type becomes a TypeInfo. Include TypeBuilder.h, not this.
namespace engine {

// A declaration is enough here, as the type is only named as a template argument.
struct DateTime;

// Builds the description of any supported type on first use.
template <class T>
const TypeInfo& DescriptionOf();

// Described once, in Description.cpp.
template <>
const TypeInfo& DescriptionOf<bool>();
// These must be declared before first use; otherwise the general template would be instantiated
// for them and look for a Describe.
template <>
const TypeInfo& DescriptionOf<uint8_t>();
template <>
const TypeInfo& DescriptionOf<int16_t>();
template <>
const TypeInfo& DescriptionOf<int>();
template <>
const TypeInfo& DescriptionOf<int64_t>();
template <>
const TypeInfo& DescriptionOf<float>();
template <>
const TypeInfo& DescriptionOf<double>();
template <>
const TypeInfo& DescriptionOf<std::string>();
template <>
const TypeInfo& DescriptionOf<DateTime>();
template <>
const TypeInfo& DescriptionOf<Vec2>();
template <>
const TypeInfo& DescriptionOf<Vec3>();
template <>
const TypeInfo& DescriptionOf<Vec4>();
template <>
const TypeInfo& DescriptionOf<Color>();
template <>
const TypeInfo& DescriptionOf<Variant>();
template <>
const TypeInfo& DescriptionOf<Data>();
template <>
const TypeInfo& DescriptionOf<Object>();

namespace detail {

// Cuts "member" out of the compiler's text for a function instantiated with `&Class::member`.
std::string_view LastNameIn(const char* signature);

// The compiler's text has static storage, so names cut out of it stay valid for the whole run.
template <auto Member>
const char* Signature() {
  return __PRETTY_FUNCTION__;
}

// The address must really be that of a T; nothing checks it. It drops const, so functions that are
// given a const address must only read through the result.
template <class T>
T& At(const void* address) {
  return *ValueAt<T>(const_cast<void*>(address));
}

template <class T>
void Assign(void* target, const void* source) {
  At<T>(target) = At<T>(source);
}

// The result shares ownership with `pointer` but points at what AddressOf gives, the form of
// address that the rest of the reflection works with. Null is answered first because AddressOf
// needs an object.
template <class T>
std::shared_ptr<void> Erase(const std::shared_ptr<T>& pointer) {
  return pointer ? std::shared_ptr<void>(pointer, AddressOf(*pointer)) : nullptr;
}

template <class T>
std::shared_ptr<void> MakeValue() {
  // A type with a Blank constructor is made through it. Aggregates are kept out, since C++20 also
  // counts one as constructible from Blank if its first member is.
  if constexpr (std::is_constructible_v<T, Blank> && !std::is_aggregate_v<T>) {
    return std::make_shared<T>(Blank());
  } else {
    return std::make_shared<T>();
  }
}

// The class whose Describe a type has or inherits.
template <class T>
T* DescribedClass(void (*)(TypeBuilder<T>&));

template <class T>
struct Describer {
  static constexpr TypeKind kKind = std::is_enum_v<T>              ? TypeKind::Enum
                                    : std::is_base_of_v<Object, T> ? TypeKind::Class
                                                                   : TypeKind::Struct;
  // An enum is described by a free Describe, found through its own namespace, and a class by its
  // static one. The parameter of T::Describe tells which class declared it: if that is a base, the
  // base's description is inherited. A polymorphic class with neither is left blank, while a plain
  // struct fails to compile.
  static void Fill(TypeInfo& type) {
    if constexpr (std::is_enum_v<T>) {
      type.assign = Assign<T>;
      type.access.getInt = [](const void* value) { return static_cast<int>(At<T>(value)); };
      type.access.setInt = [](void* value, int number) { At<T>(value) = static_cast<T>(number); };
      EnumBuilder<T> builder(type);
      Describe(builder);
    } else if constexpr (requires { DescribedClass(&T::Describe); }) {
      using Described = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
      if constexpr (std::is_same_v<Described, T>) {
        TypeBuilder<T> builder(type);
        T::Describe(builder);
      } else {
        Types::Inherit(type, DescriptionOf<Described>());
      }
    } else {
      static_assert(std::is_polymorphic_v<T>, "this struct needs a public static void Describe(TypeBuilder<T>&)");
    }
  }
};

template <class List>
struct ListDescriber {
  static constexpr TypeKind kKind = TypeKind::List;
  static void Fill(TypeInfo& type) {
    // std::vector<bool> packs its bits, so an item has no address to hand out.
    static_assert(!std::is_same_v<List, std::vector<bool>>, "use std::vector<uint8_t> or std::array<bool, N>");
    type.element = DescriptionOf<typename List::value_type>;
    type.access.size = [](const void* list) { return At<List>(list).size(); };
    // at() checks the index and throws if it is past the end.
    type.access.item = [](void* list, size_t index) { return AddressOf(At<List>(list).at(index)); };
    type.access.resize = []([[maybe_unused]] void* list, [[maybe_unused]] size_t size) {
      // std::array has no resize, so for it this does nothing and the size stays N.
      if constexpr (requires(List l) { l.resize(0); }) At<List>(list).resize(size);
    };
  }
};
template <class T>
struct Describer<std::vector<T>> : ListDescriber<std::vector<T>> {};
template <class T, size_t N>
struct Describer<std::array<T, N>> : ListDescriber<std::array<T, N>> {};

template <class K, class V>
struct Describer<OrderedMap<K, V>> {
  using Map = OrderedMap<K, V>;
  static constexpr TypeKind kKind = TypeKind::Map;
  static void Fill(TypeInfo& type) {
    type.key = DescriptionOf<K>;
    type.element = DescriptionOf<V>;
    type.access.size = [](const void* map) { return At<Map>(map).size(); };
    type.access.key = [](void* map, size_t index) { return AddressOf(At<Map>(map).begin()[index].first); };
    type.access.item = [](void* map, size_t index) { return AddressOf(At<Map>(map).begin()[index].second); };
    // A map ignores the size asked for and is always emptied; it is refilled through `insert`.
    type.access.resize = [](void* map, size_t) { At<Map>(map).clear(); };
    // Stores a default value under the key and returns its address, for the caller to fill in.
    type.access.insert = [](void* map, const void* key) { return AddressOf(At<Map>(map).Set(At<K>(key), V())); };
  }
};

// An optional acts as a list of no items or one, so code that walks items by index handles it
// without a special case.
template <class T>
struct Describer<std::optional<T>> {
  using Optional = std::optional<T>;
  static constexpr TypeKind kKind = TypeKind::Optional;
  static void Fill(TypeInfo& type) {
    type.element = DescriptionOf<T>;
    type.access.size = [](const void* value) -> size_t { return At<Optional>(value).has_value(); };
    type.access.item = [](void* value, size_t) { return AddressOf(At<Optional>(value).value()); };
    // Any size but 0 puts in a fresh T, even if there was a value before. Asking for the item of
    // an empty optional throws.
    type.access.resize = [](void* value, size_t size) { At<Optional>(value) = size ? Optional(T()) : Optional(); };
  }
};

template <class T>
struct Describer<Ref<T>> {
  static constexpr TypeKind kKind = TypeKind::Ref;
  static void Fill(TypeInfo& type) {
    type.element = DescriptionOf<T>;
    type.access.getShared = [](const void* ref) { return Erase(At<Ref<T>>(ref).Shared()); };
    // Takes the form of pointer that getShared gives, and the new Ref shares ownership with it.
    type.access.setShared = [](void* ref, std::shared_ptr<void> value) {
      At<Ref<T>>(ref) = Ref<T>(std::shared_ptr<T>(value, ValueAt<T>(value.get())));
    };
  }
};

template <class T>
struct Describer<Handle<T>> {
  static constexpr TypeKind kKind = TypeKind::Handle;
  static void Fill(TypeInfo& type) {
    type.element = DescriptionOf<T>;
    type.access.getObject = [](const void* handle) { return At<Handle<T>>(handle).Id().Resolve(); };
    type.access.setObject = [](void* handle, Object* object) {
      // Answers whether the object was accepted. Null clears the handle and counts as success; an
      // object of another class also leaves it null, but answers false.
      return (At<Handle<T>>(handle) = dynamic_cast<T*>(object)) || !object;
    };
  }
};

// An asset is held by plain pointer and has an `assign`, so Cloner copies the pointer and both
// copies refer to the same asset.
template <class T>
struct Describer<const T*> {
  static constexpr TypeKind kKind = TypeKind::Asset;
  static void Fill(TypeInfo& type) {
    type.element = DescriptionOf<T>;
    type.assign = Assign<const T*>;
    type.access.getObject = [](const void* pointer) -> Object* { return const_cast<T*>(At<const T*>(pointer)); };
    type.access.setObject = [](void* pointer, Object* object) {
      // The same answer as for handles: false only if an object was given and is not a T.
      return (At<const T*>(pointer) = dynamic_cast<const T*>(object)) || !object;
    };
  }
};

// How a parameter or result of a by-name method travels in a Variant.
template <class T>
struct Passing {
  using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
  static Variant Pack(const T& value) { return static_cast<Stored>(value); }
  static T Unpack(const Variant& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      // A whole number is accepted for any arithmetic parameter: an int 3 reaches a float
      // parameter as 3.0. Any other mismatch makes std::get throw.
      if (const int* number = std::get_if<int>(&value)) return static_cast<T>(*number);
    }
    return static_cast<T>(std::get<Stored>(value));
  }
};
template <class T>
struct Passing<Handle<T>> {
  // Every handle travels as a Handle<Object>, whatever its class; Unpack goes back to T through
  // As.
  static Variant Pack(Handle<T> value) { return Handle<Object>(value.Id().Resolve()); }
  static Handle<T> Unpack(const Variant& value) { return std::get<Handle<Object>>(value).template As<T>(); }
};
template <class T>
struct Passing<Ref<T>> {
  // A Ref also travels as a Handle<Object>, and Unpack makes a Ref of the object again.
  static Variant Pack(const Ref<T>& value) { return Handle<Object>(value.Get()); }
  static Ref<T> Unpack(const Variant& value) { return RefOf(Passing<Handle<T>>::Unpack(value).Get()); }
};

// A graph has no callback to give: it passes nothing, and the method gets none.
template <>
struct Passing<Action> {
  static Variant Pack(const Action& /*value*/) { return {}; }
  static Action Unpack(const Variant& /*value*/) { return nullptr; }
};

template <class T>
VariantKind KindOfParameter() {
  if constexpr (std::is_void_v<T>) {
    return VariantKind::None;
  } else {
    // Packs a default value just to see which kind it becomes, so T must be default constructible.
    // An enum gives the kind of int. Void has no value to pack and is answered above.
    return KindOf(Passing<T>::Pack(T()));
  }
}

// `Class` is void for a static method.
template <auto Function, class Class, class Result, class... Args>
struct Invoker {
  // The indices pair each parameter with its argument. The span is not checked here, so it must
  // hold at least as many arguments as the function has parameters.
  template <size_t... I>
  static Result Call([[maybe_unused]] Object* target, [[maybe_unused]] std::span<const Variant> arguments,
                     std::index_sequence<I...>) {
    if constexpr (std::is_void_v<Class>) {
      // A parameter such as const std::string& is decayed, so the value is unpacked into a
      // temporary that lives until the call returns.
      return Function(Passing<std::decay_t<Args>>::Unpack(arguments[I])...);
    } else {
      return (Handle<Object>(target).As<Class>().operator->()->*Function)(
          Passing<std::decay_t<Args>>::Unpack(arguments[I])...);
    }
  }
  // All methods come down to this one signature, so MethodInfo can hold them as plain function
  // pointers. A void method answers with an empty Variant, since there is nothing to pack.
  static Variant Invoke(Object* target, std::span<const Variant> arguments) {
    if constexpr (std::is_void_v<Result>) {
      Call(target, arguments, std::index_sequence_for<Args...>());
      return {};
    } else {
      return Passing<std::decay_t<Result>>::Pack(Call(target, arguments, std::index_sequence_for<Args...>()));
    }
  }
  // The kinds are listed in the order of the parameters, which is also the order that Invoke reads
  // its arguments in.
  static MethodInfo Info() {
    return {LastNameIn(Signature<Function>()),
            std::is_void_v<Class>,
            {KindOfParameter<std::decay_t<Args>>()...},
            KindOfParameter<std::decay_t<Result>>(),
            Invoke};
  }
};
// Matching a function pointer against these overloads splits its type into class, result and
// arguments. The return type is then the Invoker to use, and there is no body to call.
template <auto Function, class Result, class... Args>
Invoker<Function, void, Result, Args...> InvokerOf(Result (*)(Args...));
template <auto Function, class Class, class Result, class... Args>
Invoker<Function, Class, Result, Args...> InvokerOf(Result (Class::*)(Args...));
// A const method has a different pointer type and needs an overload of its own.
template <auto Function, class Class, class Result, class... Args>
Invoker<Function, Class, Result, Args...> InvokerOf(Result (Class::*)(Args...) const);

}  // namespace detail

template <class T>
const TypeInfo& DescriptionOf() {
  // A plain pointer set before Fill runs, so a description that asks for its own type gets the
  // entry under construction. A static initialized by the whole build would be entered again while
  // still being initialized, which is undefined.
  static TypeInfo* type = nullptr;
  if (!type) {
    type = &Types::Declare(typeid(T), detail::Describer<T>::kKind);
    // Polymorphic classes get no makeShared here, and Cloner::CopyShared fails for a type while it
    // is unset.
    if constexpr (!std::is_polymorphic_v<T> && std::is_default_constructible_v<T>)
      type->makeShared = detail::MakeValue<T>;
    detail::Describer<T>::Fill(*type);
  }
  return *type;
}

}  // namespace engine
