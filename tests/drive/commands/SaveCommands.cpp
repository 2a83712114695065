#include <climits>

#include "club/career/GameCoreState.h"
#include "club/career/UserData.h"
#include "club/career/saves/SaveSlotData.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/tables/PrefSoftBall.h"
#include "core/save/FileManager.h"
#include "core/save/SaveCipher.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Cloner.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"
#include "tests/drive/Command.h"

namespace drive {
namespace {

using namespace engine;
using namespace VellPackage::Tycoon;
using namespace VellPackage::Tycoon::Adoptor;
using namespace VellPackage::Tycoon::Adoptor::SoftBall;
using VellPackage::FileData;
using VellPackage::SaveCipher;

// A stream spelt out by hand, for what no writer of the game would write: an envelope whose career has a list of texts
// and a text.
class HandStream {
 public:
  HandStream() {
    Byte(0).Int(1).Int(-1).Int(1).Int(0);            // header: root 1, version 1.0
    Byte(12).Int(2).Text("VellPackage");             // the library
    Class(1, "VellPackage.FileData", {"fileBody"});  // the envelope
    Class(3, TypeOf<UserData>().fullName, {"sponsorOfferList", "teamFullName"});
  }

  HandStream& Byte(int value) {
    bytes_.push_back(static_cast<uint8_t>(value));
    return *this;
  }
  HandStream& Int(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
    return *this;
  }
  HandStream& Text(std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Byte(static_cast<int>(length | 0x80));
    Byte(static_cast<int>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  // Its members are declared as any object, so that a record follows for each.
  HandStream& Class(int id, std::string_view name, std::initializer_list<std::string_view> members) {
    constexpr int kClassRecord = 5, kAnyObject = 2, kLibrary = 2;
    Byte(kClassRecord).Int(id).Text(name).Int(static_cast<int32_t>(members.size()));
    for (const std::string_view member : members) Text(member);
    for (size_t i = 0; i < members.size(); ++i) Byte(kAnyObject);
    return Int(kLibrary);
  }
  HandStream& Texts(int id, int count) { return Byte(17).Int(id).Int(count); }
  HandStream& NullRun(int count) { return Byte(14).Int(count); }
  HandStream& String(int id, std::string_view text) { return Byte(6).Int(id).Text(text); }
  HandStream& Reference(int id) { return Byte(9).Int(id); }
  Bytes Finish() {
    Byte(11);
    return std::move(bytes_);
  }

 private:
  Bytes bytes_;
};

Ref<HouseVal> HouseOf(UserData& career, const std::string& id) {
  for (const Ref<HouseVal>& house : career.field->houseDatas) {
    if (house && house->houseID == id) return house;
  }
  throw Error("the town has no " + id);
}

// Each changes a copy of the career as a damaged disk or a hostile hand might have left it.
using Spoil = void (*)(FileData& envelope, UserData& career);
const OrderedMap<std::string, Spoil>& GraphSpoils() {
  static const OrderedMap<std::string, Spoil> kSpoils = {
      {"club-index", [](FileData&, UserData& c) { c.teamNum = static_cast<int>(c.teamDatas.size()) + 5; }},
      {"club-negative", [](FileData&, UserData& c) { c.teamNum = -1; }},
      {"null-club", [](FileData&, UserData& c) { c.teamDatas.at((c.teamNum + 1) % c.teamDatas.size()) = nullptr; }},
      {"null-roster", [](FileData&, UserData& c) { c.MyTeam()->allPlayer.at(0) = nullptr; }},
      {"null-stats", [](FileData&, UserData& c) { c.MyTeam()->allPlayer.at(0)->stats = nullptr; }},
      {"unknown-club", [](FileData&, UserData& c) { c.league->teamRank.at(0) = "tNowhere"; }},
      {"unknown-house", [](FileData&, UserData& c) { c.field->houseDatas.at(0)->houseID = "hNowhere"; }},
      {"null-house", [](FileData&, UserData& c) { c.field->houseDatas.push_back(nullptr); }},
      {"contents-kind",
       [](FileData&, UserData& c) { HouseOf(c, "hLiving")->contentsData = MakeRef<HouseGiftShopInfo>(); }},
      {"null-contents", [](FileData&, UserData& c) { HouseOf(c, "hLiving")->contentsData = nullptr; }},
      {"null-field", [](FileData&, UserData& c) { c.field = nullptr; }},
      {"null-league", [](FileData&, UserData& c) { c.league = nullptr; }},
      {"stage-negative", [](FileData&, UserData& c) { c.league->stageNum = -1; }},
      {"unknown-sponsor", [](FileData&, UserData& c) { c.sponsorOfferList.push_back("sNowhere"); }},
      {"unknown-item",
       [](FileData&, UserData& c) {
         c.inventory->push_back(MakeRef<ItemVal>());
         c.inventory->back()->itemID = "iNowhere";
       }},
      {"tick-max", [](FileData&, UserData& c) { c.timeTick.SetValue(INT_MAX); }},
      {"tick-min", [](FileData&, UserData& c) { c.timeTick.SetValue(INT_MIN); }},
      {"event-min", [](FileData&, UserData& c) { c.nextSnsEvent = INT_MIN; }},
      {"uid-max", [](FileData&, UserData& c) { c.playerUID = INT_MAX; }},
      {"coins-max", [](FileData&, UserData& c) { c.coin.SetValue(INT64_MAX); }},
      {"newer-version",
       [](FileData&, UserData& c) { c.coreDataVersion = PrefSoftBall::Instance->coreDataVersion + 1; }},
      {"wrong-body", [](FileData& e, UserData&) { e.fileBody = MakeRef<SaveSlotData>(); }},
      {"null-body", [](FileData& e, UserData&) { e.fileBody = nullptr; }},
      // The cycles last only while the copy is written.
      {"cycle-town", [](FileData&, UserData& c) { HouseOf(c, "hLiving")->contentsData = c.field; }},
      {"cycle-career", [](FileData& e, UserData& c) { HouseOf(c, "hLiving")->contentsData = e.fileBody; }},
      {"plays", [](FileData&, UserData&) {}},
  };
  return kSpoils;
}

// Each writes the bytes of the whole file from the stream of an untouched copy.
using Forge = Bytes (*)(Bytes stream, int megabytes);
Bytes Encipher(const Bytes& stream) { return SaveCipher::Load()->Encipher(stream); }

const OrderedMap<std::string, Forge>& StreamForges() {
  static const OrderedMap<std::string, Forge> kForges = {
      {"unknown-member",
       [](Bytes stream, int) {
         const std::string_view member = "isTeamInfoSetuped";
         const auto found = std::ranges::search(stream, member);
         if (found.empty()) throw Error("the stream has no member " + std::string(member));
         found.back() = 'X';
         return Encipher(stream);
       }},
      // A bit flipped in the first block, which holds the header that every save begins with: a flip further in may
      // land in a name or a figure, which reads as well as before.
      {"flipped",
       [](Bytes stream, int) {
         Bytes file = Encipher(stream);
         file[3] ^= 0x10;
         return file;
       }},
      {"cut",
       [](Bytes stream, int) {
         Bytes file = Encipher(stream);
         file.resize(file.size() / 2);
         return file;
       }},
      {"empty", [](Bytes, int) { return Bytes(); }},
      // A run of nulls that a few bytes announce, behind a text as long as the run, so that the stream can hold it.
      {"null-run",
       [](Bytes, int megabytes) {
         const int count = megabytes << 20;
         return Encipher(HandStream().Texts(4, count).NullRun(count).String(5, std::string(count, 'x')).Finish());
       }},
      // One long text that the list names over and over.
      {"shared-text",
       [](Bytes, int megabytes) {
         constexpr int kNames = 1 << 16;
         HandStream stream;
         stream.Texts(4, kNames).String(5, std::string(megabytes << 20, 'x'));
         for (int i = 1; i < kNames; ++i) stream.Reference(5);
         return Encipher(stream.Reference(5).Finish());
       }},
  };
  return kForges;
}

std::string Kinds() {
  std::string kinds;
  for (const auto& [name, spoil] : GraphSpoils()) kinds += name + " ";
  for (const auto& [name, forge] : StreamForges()) kinds += name + " ";
  return kinds;
}

void SpoilSave(const Arguments& arguments) {
  const std::string& kind = arguments.Text(0);
  const int megabytes = arguments.Has(1) ? arguments.Int(1) : 4;
  const Ref<UserData> career = Clone(UserData::Instance);
  const Ref<FileData> envelope = MakeRef<FileData>(career);
  const Spoil* spoil = GraphSpoils().Find(kind);
  const Forge* forge = StreamForges().Find(kind);
  if (!spoil && !forge) throw Error("expected one of: " + Kinds());
  if (spoil) (*spoil)(*envelope, *career);
  const Bytes stream = ObjectStream::Write(*envelope);
  if (kind.starts_with("cycle")) HouseOf(*career, "hLiving")->contentsData = nullptr;
  const Bytes file = forge ? (*forge)(stream, megabytes) : Encipher(stream);
  const Disk::Path main = UserFolders::DataFile(GameCoreState::Instance->SaveName() + ".bytes");
  if (!Disk::Current().Write(main, file)) throw Error("cannot write " + main.string());
}

const CommandSet kCommands = {
    {"spoil-save KIND [MEGABYTES]", "writes a damaged or hostile copy of the career over its save; no KIND lists them",
     SpoilSave},
};

}  // namespace
}  // namespace drive
