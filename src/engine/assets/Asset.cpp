/*
 * Finds assets by name in data files and builds each one when it is first wanted. A lookup goes
 * from Find through Search to the entries of a file, which are listed once; Realise then checks
 * the type and Build makes the object and reads its fields. All of this shares one Library, which
 * owns the assets, so the plain pointers handed out stay good until the process ends.
 */
#include "engine/assets/Asset.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/assets/Kit.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// One asset of a file. It is read when first asked for.
struct Entry {
  std::string name;
  const TypeInfo* type = nullptr;  // Null for a file of bare fields, until a reader says what it holds.
  // Emptied once the asset is built.
  Data fields;
  // Owned by the library; null until built.
  Asset* asset = nullptr;
};

struct Library {
  // By path. Building an asset can list further files, and a map keeps references to its entries
  // good meanwhile.
  std::map<std::string, std::deque<Entry>> files;
  // The paths of the collections in each folder.
  std::map<std::string, std::vector<std::string>, std::less<>> folders;
  std::map<const TypeInfo*, std::function<std::unique_ptr<Asset>(const std::string&)>> makers;
  // Successful lookups in a type's own folder only.
  std::map<std::pair<const TypeInfo*, std::string>, Asset*> found;
  // In the order of building, which ShutDown follows.
  std::vector<std::unique_ptr<Asset>> assets;
};

Library& TheLibrary() {
  // Never deleted, so no asset is destroyed while the program's statics go down.
  static auto* library = new Library;
  return *library;
}

const TypeInfo* AssetTypeNamed(const std::string& name) {
  const TypeInfo* type = Types::FindByName(name);
  return type && type->IsA(DescriptionOf<Asset>()) ? type : nullptr;
}

// An id stays in the row. A name stays only if the type has such a field; otherwise it is taken
// out, as nothing could read it.
std::string NameOfRow(const TypeInfo& type, Data& row) {
  if (const Data* id = row.Find("id")) return id->AsString();
  if (!row.Find("name")) row.Fail("a row needs an id or a name");
  return type.FindField("name") ? row.At("name").AsString() : row.Take("name").AsString();
}

void ListEntries(const std::string& path, Data file, std::deque<Entry>& entries) {
  // "Anim/Timeline/intro" gives "intro", the name of an asset that has the file or group to
  // itself.
  const std::string stem = path.substr(path.rfind('/') + 1);
  if (!Assets::IsCollection(file)) {
    entries.push_back({stem, nullptr, std::move(file)});
    return;
  }
  for (Data& group : file.Items()) {
    const TypeInfo* type = AssetTypeNamed(group.Key());
    if (!type) {
      group.Report("unknown asset type");
    } else if (!group.IsList()) {
      entries.push_back({stem, type, std::move(group)});
    } else {
      for (Data& row : group.Items()) {
        // Errors are caught for each row, so one bad row does not cost the others.
        ReportingErrors(row, [&] {
          std::string name = NameOfRow(*type, row);
          entries.push_back({std::move(name), type, std::move(row)});
        });
      }
    }
  }
}

std::deque<Entry>& EntriesOf(const std::string& path) {
  static std::deque<Entry> none;
  auto& files = TheLibrary().files;
  if (const auto known = files.find(path); known != files.end()) return known->second;
  const Data* file = DataFiles::Load(path);
  // A missing file is not noted, so the next request asks for it again.
  if (!file) return none;
  std::deque<Entry>& entries = files[path];
  ReportingErrors(*file, [&] { ListEntries(path, ExpandKit(*file), entries); });
  // The entries hold all that the file says, and another file's pieces are read afresh when needed.
  if (!IsPiece(*file)) DataFiles::Forget(path);
  return entries;
}

// `slot` is the caller's own pointer, for an entry its `asset`. OnEnabled comes last, when the
// fields have been read.
Asset* Build(const TypeInfo& type, const Data& fields, const std::string& name, Asset*& slot) {
  if (!type.makeObject) fields.Fail(type.name + " is abstract or not registered");
  // The slot is filled first, so that assets may refer to each other.
  slot = TheLibrary().assets.emplace_back(static_cast<Asset*>(type.makeObject().release())).get();
  slot->SetAssetName(name);
  ReportingErrors(fields, [&] { DataReader().Read(type, AddressOf(*slot), fields); });
  Guarded(name, [&] { slot->OnEnabled(); });
  return slot;
}

// Null when the entry is of another type.
Asset* Realise(Entry& entry, const TypeInfo& wanted) {
  // The first concrete type asked for settles what a bare file holds. An abstract one leaves it
  // open and finds nothing.
  if (!entry.type && wanted.makeObject) entry.type = &wanted;
  if (!entry.type || !entry.type->IsA(wanted)) return nullptr;
  // While an asset is being read its pointer is already set, so a reference back to it ends here
  // instead of building it twice.
  if (!entry.asset) {
    ReportingErrors(entry.fields, [&] { Build(*entry.type, entry.fields, entry.name, entry.asset); });
    entry.fields = Data();  // the asset has what it needs of them
  }
  return entry.asset;
}

Asset* FindInFile(const TypeInfo& type, const std::string& path, std::string_view name) {
  for (Entry& entry : EntriesOf(path)) {
    if (entry.name != name) continue;
    // Entries of different types may share a name, so a mismatch moves on to the next.
    if (Asset* asset = Realise(entry, type)) return asset;
  }
  return nullptr;
}

const std::vector<std::string>& CollectionsIn(std::string_view folder) {
  auto& folders = TheLibrary().folders;
  if (const auto known = folders.find(folder); known != folders.end()) return known->second;
  std::vector<std::string> paths = DataFiles::List(std::string(folder));
  // Files that hold a single asset drop out here; Search reaches them by their path.
  std::erase_if(paths, [](const std::string& path) { return !Assets::IsCollection(*DataFiles::Load(path)); });
  return folders[std::string(folder)] = std::move(paths);
}

// "a/b" is the file a/b, or the entry b of the file a; a bare name may also be an entry of any collection.
Asset* Search(const TypeInfo& type, const std::string& name, std::string_view folder) {
  // For "a/b" in folder F this tries the file F/a/b, then the entry b of F/a, then a maker for
  // exactly this type. The collections come last, since looking through them loads the folder's
  // files.
  const std::string path = std::string(folder) + "/" + name;
  const size_t slash = path.rfind('/');
  const std::string last = path.substr(slash + 1);
  if (Asset* asset = FindInFile(type, path, last)) return asset;
  if (Asset* asset = FindInFile(type, path.substr(0, slash), last)) return asset;
  const auto maker = TheLibrary().makers.find(&type);
  if (maker != TheLibrary().makers.end()) {
    if (std::unique_ptr<Asset> made = maker->second(name)) {
      made->SetAssetName(name);
      return Assets::Adopt(std::move(made));
    }
  }
  for (const std::string& collection : CollectionsIn(folder)) {
    if (Asset* asset = FindInFile(type, collection, name)) return asset;
  }
  return nullptr;
}

}  // namespace

void Asset::Describe(TypeBuilder<Asset>&) {}

bool Assets::IsCollection(const Data& file) {
  return file.IsMap() &&
         std::ranges::any_of(file.Items(), [](const Data& entry) { return AssetTypeNamed(entry.Key()); });
}

Asset* Assets::Find(const TypeInfo& type, const std::string& name, std::string_view folder) {
  if (name.empty()) return nullptr;
  // The notes in `found` do not say which folder was searched, so a lookup in a given folder goes
  // past them.
  if (!folder.empty()) return Search(type, name, folder);
  if (type.folder.empty()) Fail(type.name + " is described without a folder");
  auto& found = TheLibrary().found;
  if (const auto known = found.find({&type, name}); known != found.end()) return known->second;
  Asset* asset = Search(type, name, type.folder);
  // A miss is not noted, so a maker set later can still supply the asset.
  if (asset) found[{&type, name}] = asset;
  return asset;
}

const Asset* Assets::Get(const TypeInfo& type, const std::string& name) {
  const Asset* asset = Find(type, name);
  if (!asset) ReportMissing(type.name, name);
  return asset;
}

std::vector<Asset*> Assets::LoadAll(const TypeInfo& type, std::string_view folder) {
  std::vector<Asset*> assets;
  for (const std::string& path : DataFiles::List(std::string(folder))) {
    if (!IsPiece(*DataFiles::Load(path))) std::ranges::copy(LoadFile(type, path), std::back_inserter(assets));
  }
  return assets;
}

std::vector<Asset*> Assets::LoadFile(const TypeInfo& type, const std::string& path) {
  std::vector<Asset*> assets;
  for (Entry& entry : EntriesOf(path)) {
    if (Asset* asset = Realise(entry, type)) assets.push_back(asset);
  }
  return assets;
}

// Each call builds a new asset. It has no name and no entry, so lookups do not find it.
Asset* Assets::Make(const TypeInfo& type, const Data& data) {
  const auto [actual, fields] = DataReader::ChooseClass(type, data);
  Asset* asset = nullptr;
  return Build(*actual, *fields, "", asset);
}

// Only takes ownership: no fields are read and OnEnabled is not called.
Asset* Assets::Adopt(std::unique_ptr<Asset> asset) { return TheLibrary().assets.emplace_back(std::move(asset)).get(); }

void Assets::SetMaker(const TypeInfo& type, std::function<std::unique_ptr<Asset>(const std::string& name)> maker) {
  TheLibrary().makers[&type] = std::move(maker);
}

void Assets::ShutDown() {
  const auto& assets = TheLibrary().assets;
  // OnDisabled may load further assets and so grow the vector. The index stays good where an
  // iterator would not, and the newcomers get their turn too.
  for (size_t i = 0; i < assets.size(); ++i) Guarded(assets[i]->AssetName(), [&] { assets[i]->OnDisabled(); });
}

}  // namespace engine
