/*
 * Turns a file's tree into one without reuse, by copying it from the root down. An Expander holds
 * one file and the parameters in force; at a `use` it expands the arguments and overrides in its
 * own scope, then has a second Expander expand the piece in the scope of the piece's file. Merge
 * lays the overrides over that result. Parameters therefore do not leak from user to piece: what a
 * piece needs must come through `with`. The input tree stays unchanged, and errors are thrown at
 * the place of the value at fault.
 */
#include "engine/assets/Kit.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/data/DataFiles.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

using Kind = Data::Kind;

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsTypeName(const std::string& key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }
// Null and "false" are false; all else is true, even 0 and an empty list. A condition on a
// parameter that was not given is thus false.
bool IsTrue(const Data& value) { return !value.IsNull() && !(value.IsScalar() && value.AsString() == "false"); }
// A `repeat` that holds a map or list is taken for an ordinary field.
bool IsLoop(const Data& item) { return item.Find("each") || (item.Find("repeat") && item.At("repeat").IsScalar()); }

void Append(Data& map, const std::string& key, const Data& items) {
  // An empty entry adds nothing and leaves the existing children alone.
  if (items.IsNull()) return;
  if (!items.IsList()) items.Fail("expected a list");
  Data* list = map.Find(key);
  if (!list || list->IsNull()) list = &map.Set(key, items.Derive(Kind::List));
  if (!list->IsList()) list->Fail("expected a list");
  list->Items().insert(list->Items().end(), items.Items().begin(), items.Items().end());
}

// The first node, in tree order, that `matches`; it is given the node's path from `node`.
Data* FindNode(Data& node, const std::string& path, const std::function<bool(Data&, const std::string&)>& matches) {
  if (matches(node, path)) return &node;
  Data* children = node.Find("children");
  if (!children) return nullptr;
  for (Data& child : children->Items()) {
    const Data* name = child.Find("name");
    if (Data* found = FindNode(child, path + "/" + (name ? name->AsString() : ""), matches)) return found;
  }
  return nullptr;
}

// Lays what a user of a kit piece wrote over the piece.
void Merge(Data& piece, Data overrides) {
  if (!overrides.IsMap()) overrides.Fail("expected a map");
  const Data inner = overrides.Take("set");
  for (Data& entry : overrides.Items()) {
    // A copy, because the entry is moved from below, which would empty a reference to its key
    // before Set has used it.
    const std::string key = entry.Key();
    Data* slot = FindNode(piece, "", [&](Data& node, const std::string&) {
      const Data* name = node.Find("slot");
      return name && name->IsScalar() && name->AsString() == key;
    });
    Data* old = piece.Find(key);
    if (slot || key == "children") {
      Append(slot ? *slot : piece, "children", entry);
    } else if (old && IsTypeName(key) && old->IsMap() && entry.IsMap()) {
      // Two maps are joined field by field: {a: 1, b: 2} under {b: 3} gives {a: 1, b: 3}.
      for (const Data& field : entry.Items()) old->Set(field.Key(), field);
    } else if (old && IsTypeName(key) && old->IsMap() && entry.IsScalar() && entry.AsString() != "none") {
      old->Set("", entry);  // The shorthand field.
    } else if (old && IsTypeName(key) && old->IsScalar() && entry.IsMap()) {
      // The piece wrote the shorthand and the user wrote fields: the shorthand goes in front of
      // them under the empty key, and both are kept.
      entry.Items().insert(entry.Items().begin(), Data().Set("", *old));
      *old = std::move(entry);
    } else if (IsTypeName(key) && entry.IsScalar() && entry.AsString() == "none") {
      piece.Take(key);
    } else {
      // Anything else replaces the piece's value whole, or is added when the piece has none.
      piece.Set(key, std::move(entry));
    }
  }
  for (const Data& entry : inner.Items()) {
    // The slash makes whole names match: "Title" finds "/Panel/Title" but not "/Panel/SubTitle".
    // "Panel/Title" narrows it down when several nodes share a name. The piece's top node has the
    // empty path and is never found this way.
    Data* node = FindNode(piece, "", [&](Data&, const std::string& path) { return path.ends_with("/" + entry.Key()); });
    if (!node) entry.Fail("the piece has no such node");
    Merge(*node, entry);
  }
}

// Expands values as they are seen from one place: a file, with the parameters in force there.
class Expander {
 public:
  explicit Expander(const Data& file) : file_(&file) {}

  // Settles the parameters, then expands the body with them. The arguments must already be
  // expanded, since they belong to the caller's scope.
  Data ExpandPiece(const Data& piece, const Data& arguments) {
    if (const Data* parameters = piece.Find("params")) {
      for (const Data& parameter : parameters->Items()) {
        const Data* given = arguments.Find(parameter.Key());
        // Parameters are set in the order of the file, so a default may refer to an earlier
        // parameter; a later one is still unknown here.
        parameters_.Set(parameter.Key(), given ? *given : Expand(parameter));
      }
    }
    // Catches a misspelt argument, which would otherwise leave the default in force without a
    // word.
    for (const Data& argument : arguments.Items()) {
      if (!parameters_.Find(argument.Key())) argument.Fail("the piece has no such parameter");
    }
    return Expand(piece);
  }

 private:
  Data Expand(const Data& value) const {
    if (value.IsScalar()) return Substitute(value);
    if (value.IsMap()) return ExpandMap(value);
    if (value.IsNull()) return value;
    Data list = value.Derive(Kind::List);
    for (const Data& item : value.Items()) ExpandItem(item, list.Items());
    return list;
  }

  // "$name" is the parameter's whole value; "${name}" is its text inside a longer one.
  Data Substitute(const Data& scalar) const {
    std::string text = scalar.AsString();
    if (text.find('$') == std::string::npos) return scalar;
    // A digit after the sign keeps a price such as "$100" as plain text.
    if (text.size() > 1 && text[0] == '$' && !std::isdigit(static_cast<unsigned char>(text[1])) &&
        std::all_of(text.begin() + 1, text.end(), IsNameCharacter)) {
      return Parameter(text.substr(1), scalar);
    }
    if (text.find("${") == std::string::npos) return scalar;
    for (size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
      const size_t close = text.find('}', open);
      if (close == std::string::npos) scalar.Fail("\"${\" is not closed");
      const Data& value = Parameter(text.substr(open + 2, close - open - 2), scalar);
      // One missing parameter makes the whole text null, so that the field is left out and not
      // shown with a gap.
      if (value.IsNull()) return value;
      text.replace(open, close + 1 - open, value.AsString());
      // Goes on behind the inserted text, so a "${" inside a parameter's value is not expanded
      // again.
      open += value.AsString().size();
    }
    // The derived scalar is unquoted, so a text put together here can later count as a number:
    // "${n}0" with n = 1 reads as 10.
    return scalar.Derive(Kind::Scalar, text);
  }

  const Data& Parameter(const std::string& name, const Data& place) const {
    const Data* value = parameters_.Find(name);
    if (!value) place.Fail("unknown parameter \"" + name + "\"");
    return *value;
  }

  void ExpandItem(const Data& item, std::vector<Data>& list) const {
    if (IsLoop(item)) return ExpandLoop(item, list);
    if (const Data* condition = item.Find("if"); condition && !IsTrue(Expand(*condition))) return;
    if (const Data* condition = item.Find("unless"); condition && IsTrue(Expand(*condition))) return;
    Data value = Expand(item);
    // A null that came out of a parameter drops the item; a null written in the list stays.
    if (!value.IsNull() || item.IsNull()) list.push_back(std::move(value));
  }

  // Each round has $i (from 0) and $n (from 1); with `each`, also $item and the keys of an item that is a map.
  void ExpandLoop(Data body, std::vector<Data>& list) const {
    constexpr int kMaxRounds = 10000;
    // Taking both keys out of this copy of the body keeps ExpandItem from seeing a loop again in
    // each round. Its `if` and `unless` stay, and are tested per round with that round's
    // parameters.
    const Data each = Expand(body.Take("each"));
    const Data repeat = Expand(body.Take("repeat"));
    if (!each.IsNull() && !each.IsList()) each.Fail("expected a list");
    // An `each` whose parameter was not given is null and has no items, which makes zero rounds.
    const int rounds = repeat.IsNull() ? static_cast<int>(each.Items().size()) : repeat.AsInt();
    if (rounds > kMaxRounds) repeat.Fail("too many rounds");
    for (int i = 0; i < rounds; ++i) {
      // Every round starts from a copy of the outer scope, so the keys of one item do not linger
      // in the next.
      Expander round = *this;
      round.parameters_.Set("i", body.Derive(Kind::Scalar, std::to_string(i)));
      round.parameters_.Set("n", body.Derive(Kind::Scalar, std::to_string(i + 1)));
      if (each.IsList()) {
        const Data& item = each.Items().at(i);
        round.parameters_.Set("item", item);
        if (item.IsMap()) {
          // Set after $item, $i and $n, so an item's own key of such a name hides them.
          for (const Data& entry : item.Items()) round.parameters_.Set(entry.Key(), entry);
        }
      }
      round.ExpandItem(body, list);
    }
  }

  Data ExpandMap(const Data& map) const {
    // The keys of a map differ, so unless one takes a parameter, no entry can replace another.
    const bool keysStay =
        std::ranges::none_of(map.Items(), [](const Data& entry) { return HasParameter(entry.Key()); });
    Data result = map.Derive(Kind::Map);
    result.Items().reserve(map.Items().size());
    for (const Data& entry : map.Items()) {
      const std::string& key = entry.Key();
      // Conditions were tested by ExpandItem before it came here, so they take effect on the items
      // of a list.
      if (key == "params" || key == "define" || key == "if" || key == "unless") continue;
      Data value = Expand(entry);
      // An entry whose parameter was not given is left out, so that the field keeps its default.
      if (value.IsNull() && !entry.IsNull()) continue;
      // A value taken whole from a parameter carries the parameter's key: `text: $label` yields
      // one keyed "label". Set gives it the right key again; the quick way skips that and the
      // search for a duplicate.
      if (keysStay && value.Key() == key) {
        result.Items().push_back(std::move(value));
      } else {
        result.Set(ExpandKey(entry), std::move(value));
      }
    }
    if (!result.Find("use")) return result;

    // By now the name, the arguments and the overrides are expanded in the user's scope. Both keys
    // must be taken out, or Merge would write `with` into the piece.
    const Data name = result.Take("use");
    const Data arguments = result.Take("with");
    if (!arguments.IsNull() && !arguments.IsMap()) arguments.Fail("expected a map");
    Data piece = Use(name, arguments);
    Merge(piece, std::move(result));
    // The result takes its key and its place from the user's map, while the entries from the piece
    // still report errors where the piece wrote them.
    Data placed = map.Derive(Kind::Map);
    placed.Items() = std::move(piece.Items());
    return placed;
  }

  static bool HasParameter(const std::string& text) { return text.find('$') != std::string::npos; }

  std::string ExpandKey(const Data& entry) const {
    if (!HasParameter(entry.Key())) return entry.Key();
    return Substitute(entry.Derive(Kind::Scalar, entry.Key())).AsString();
  }

  // A piece is one that this file defines, another file, or "File:piece", one that another file defines.
  Data Use(const Data& name, const Data& arguments) const {
    // The file's own definitions come first and hide another file of the same name. Without a
    // colon, substr(0, npos) is the whole text and the file itself is the piece.
    const std::string& text = name.AsString();
    const Data* file = file_;
    const Data* piece = Defined(*file, text);
    if (!piece) {
      const size_t colon = text.find(':');
      file = DataFiles::Load(text.substr(0, colon));
      piece = file && colon != std::string::npos ? Defined(*file, text.substr(colon + 1)) : file;
    }
    if (!piece || !piece->IsMap()) name.Fail("no such piece: " + text);
    // Pieces are compared by address along the chain of uses that led here, so using one piece
    // twice side by side is no circle.
    if (std::ranges::find(inUse_, piece) != inUse_.end()) name.Fail(text + " includes itself");

    // The piece's own file goes along, so that names in it are looked up among that file's
    // definitions.
    Expander inner(*file);
    inner.inUse_ = inUse_;
    inner.inUse_.push_back(piece);
    return inner.ExpandPiece(*piece, arguments);
  }

  static const Data* Defined(const Data& file, const std::string& name) {
    const Data* pieces = file.Find("define");
    return pieces ? pieces->Find(name) : nullptr;
  }

  const Data* file_;
  Data parameters_;
  std::vector<const Data*> inUse_;
};

}  // namespace

// The file itself is treated as a piece without arguments, so its `params` all take their
// defaults.
Data ExpandKit(const Data& file) { return Expander(file).ExpandPiece(file, Data()); }

bool IsPiece(const Data& file) { return file.Find("params") || (file.Find("define") && file.Items().size() == 1); }

}  // namespace engine
