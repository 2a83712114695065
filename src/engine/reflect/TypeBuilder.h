#pragma once

#include "engine/reflect/Description.h"

// A class names its fields and by-name methods once, in its source file. That one description drives loading from
// data, instantiating, saving, cloning, calls by name and the data check:
//
//   // MenuOption.h, public:
//   static void Describe(TypeBuilder<MenuOption>& type);
//
//   // MenuOption.cpp
//   void MenuOption::Describe(TypeBuilder<MenuOption>& type) {
//     using T = MenuOption;
//     type.Base<MenuWithTween>();
//     type.Fields<&T::bgmCheck, &T::effectCheck>();
//     type.Field<&T::statText>().Size(5);
//     type.Methods<&T::OnButtonBGM, &T::OnButtonEffect>();
//   }
//
//   // RegisterScreens.cpp
//   Register<MenuOption>();
//
// A subclass that adds no field or method needs no Describe. Fields that only hold run-time state are left out. An
// enumeration has a free function beside it: `void Describe(EnumBuilder<CostType>& type)`, whose body is
// `using enum CostType; type.Values<Free, Point, CashPoint>();`.
//
// Fields can be: bool, uint8_t, int16_t, int, int64_t, float, double, std::string, DateTime, Vec2, Vec3, Vec4, Color,
// Variant, Data, described enumerations, structs and classes, std::vector, std::array, std::optional, OrderedMap,
// Ref<T> (Ref<Object> holds any record), Handle<T> (a node, a component or a template) and const T* (an asset).
//
// Include this from source files only; headers get by with TypeInfo.h.
namespace engine {

class FieldOptions {
 public:
  explicit FieldOptions(FieldInfo& field) : field_(field) {}

  // Handles and assets are required unless described so.
  FieldOptions Optional() { return field_.optional = true, *this; }
  // Read from data, but left out of saves and of record clones.
  FieldOptions NotSaved() { return field_.saved = false, *this; }
  FieldOptions SavedAsArray() { return field_.array = true, *this; }
  FieldOptions Size(int size) { return field_.size = size, *this; }
  // `Image: ball` then stands for `Image: {sprite: ball}`.
  FieldOptions Shorthand() { return field_.shorthand = true, *this; }
  // `grow: 1` on a node then stands for `LayoutItem: {grow: 1}`.
  FieldOptions NodeKey() { return field_.nodeKey = true, *this; }
  // The data check looks the field's strings up as "text", "sound" and so on.
  FieldOptions Names(std::string_view kind) { return field_.nameKind = kind, *this; }
  // The name in data and saves, where it cannot be the C++ name. A trailing underscore is dropped anyway.
  FieldOptions Named(std::string_view name) { return field_.name = name, *this; }

  // Bounds of a saved value, which the check of a saved record walks (Bounds.h). A list's bounds of value hold for
  // each item, and a text's range is its length in bytes.
  FieldOptions Range(double least, double most) {
    field_.bounds.least = least;
    field_.bounds.most = most;
    return *this;
  }
  // A list's or a map's length; the most may come from the tables.
  FieldOptions Length(size_t shortest, size_t (*longest)()) {
    field_.bounds.shortest = shortest;
    field_.bounds.longest = longest;
    return *this;
  }

 protected:
  FieldInfo& field_;
};

namespace detail {

// What a member's bound of value applies to: the member, or each item of its list or map.
template <class V>
struct ItemOf {
  using Type = V;
};
template <class T>
struct ItemOf<std::vector<T>> {
  using Type = T;
};
template <class T, size_t N>
struct ItemOf<std::array<T, N>> {
  using Type = T;
};
template <class K, class V>
struct ItemOf<OrderedMap<K, V>> {
  using Type = V;
};
template <class T>
struct ItemOf<Ref<std::vector<T>>> {
  using Type = T;
};

}  // namespace detail

// The options of one member of T, whose value is V.
template <class T, class V>
class MemberOptions : public FieldOptions {
 public:
  using Item = typename detail::ItemOf<V>::Type;
  using FieldOptions::FieldOptions;

  // A value (each item, for a list or a map) that the tables or its owner must hold, told as `what`: "a stage of the
  // table", "a player of the club". Its test may rely on the owner's other members being within their bounds.
  template <auto Test>
  MemberOptions Within(std::string_view what) {
    field_.bounds.what = what;
    field_.bounds.within = [](const void* owner, const void* value) {
      return Test(*ValueAt<const T>(const_cast<void*>(owner)), *ValueAt<const Item>(const_cast<void*>(value)));
    };
    return *this;
  }
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& type) : type_(type) {}

  // Comes first. Name the direct base; Object and Record need not be named.
  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    Types::Inherit(type_, DescriptionOf<B>());
  }

  template <auto Member>
  auto Field() {
    FieldInfo& field = type_.fields.emplace_back();
    field.name = detail::LastNameIn(detail::Signature<Member>());
    field.type = DescriptionOf<std::remove_reference_t<decltype(std::declval<T&>().*Member)>>;
    field.access = [](void* owner) { return AddressOf(ValueAt<T>(owner)->*Member); };
    return MemberOptions<T, std::remove_reference_t<decltype(std::declval<T&>().*Member)>>(field);
  }
  template <auto... Members>
  void Fields() {
    (Field<Members>(), ...);
  }
  template <auto... Members>
  void OptionalFields() {
    (Field<Members>().Optional(), ...);
  }

  // Static or not. Pick one of several overloads with a static_cast.
  template <auto... Functions>
  void Methods() {
    (type_.methods.push_back(decltype(detail::InvokerOf<Functions>(Functions))::Info()), ...);
  }

  // The data folder in which `const T*` fields find assets of this type and its subclasses by name.
  void Folder(std::string_view folder) { type_.folder = folder; }
  // Replaces the names derived from the C++ name, as a template's instances need: "VellPackage.ObservableInt".
  void FullName(const std::string& fullName) {
    type_.fullName = fullName;
    type_.name = fullName.substr(fullName.find_last_of(".+") + 1);
  }
  // Copies values by assignment, for a type whose state is not (all) in described fields and holds no Handle.
  void CopiedWhole() { type_.assign = detail::Assign<T>; }

  // A data syntax of the type's own: `void T::Read(const Data& data, DataReader& reader)`. Subclasses inherit it.
  template <auto Method>
  void Reader() {
    type_.read = [](void* value, const Data& data, DataReader& reader) { (ValueAt<T>(value)->*Method)(data, reader); };
  }
  // Runs once the fields have been read from data; not for clones or saves.
  template <auto Method>
  void AfterLoad() {
    type_.afterLoad.push_back([](void* value) { (ValueAt<T>(value)->*Method)(); });
  }
  // Runs in the data check, after everything has been loaded, and also at the start when `by` says so. It calls
  // ReportFault for what it finds, and file and line are put in front.
  template <auto Method>
  void Check(CheckedBy by) {
    type_.checks.push_back({[](void* value) { (ValueAt<T>(value)->*Method)(); }, by});
  }

 private:
  TypeInfo& type_;
};

template <class E>
class EnumBuilder {
 public:
  explicit EnumBuilder(TypeInfo& type) : type_(type) {}

  template <E... Members>
  void Values() {
    (type_.values.push_back({detail::LastNameIn(detail::Signature<Members>()), static_cast<int>(Members)}), ...);
  }

 private:
  TypeInfo& type_;
};

// Makes a type known by name, and lets data, saves and clones make objects of it. Every component, asset, record and
// action class needs this, as do static facades that graphs call and enumerations used with EnumName.
template <class T>
void Register() {
  auto& type = const_cast<TypeInfo&>(DescriptionOf<T>());
  if constexpr (std::is_base_of_v<Object, T>) {
    if constexpr (std::is_constructible_v<T, Blank>) {
      type.makeObject = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T(Blank())); };
    } else if constexpr (std::is_default_constructible_v<T>) {
      type.makeObject = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T()); };
    }
    if constexpr (std::is_base_of_v<Record, T> &&
                  (std::is_constructible_v<T, Blank> || std::is_default_constructible_v<T>)) {
      type.makeShared = [] {
        return detail::Erase(std::shared_ptr<T>(static_cast<T*>(TypeOf<T>().makeObject().release())));
      };
    } else if constexpr (std::is_constructible_v<T, Blank> || std::is_default_constructible_v<T>) {
      type.makeShared = [] { return std::shared_ptr<void>(std::shared_ptr<Object>(TypeOf<T>().makeObject())); };
    }
  }
  Types::Add(type);
}

// Adds to a type's description what a higher layer defines of it: the static methods of a facade whose bodies lie with
// their topic are described there, so that no layer names what lies above it. Call it before a subclass is registered.
template <class T>
void Extend(void (*describe)(TypeBuilder<T>& type)) {
  TypeBuilder<T> builder(const_cast<TypeInfo&>(DescriptionOf<T>()));
  describe(builder);
}

}  // namespace engine
