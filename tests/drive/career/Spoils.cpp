/*
 * Makes saves with one thing wrong in them, and a few that should still load, each paired with the
 * outcome expected of it. A graph spoil alters a clone of the current career in memory, which is
 * then written and enciphered; a stream forge instead works on bytes, either those of the written
 * clone or a stream spelt out by hand. SpoiledSave looks a kind up in both tables and returns the
 * bytes of the file, while SpoiledCareer stops at the altered clone. The rest works on a career
 * passed in: one walk over it gathers names, types and addresses, and through those addresses
 * single values are set and lists resized in place.
 */
#include "tests/drive/career/Spoils.h"

#include <climits>
#include <set>

#include "club/career/saves/SaveSlotData.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/sponsors/Sponsor.h"
#include "club/sponsors/SponsorVal.h"
#include "club/tables/PrefSoftBall.h"
#include "core/save/SaveCipher.h"
#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/SavedWalk.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/storage/ObjectStream.h"
#include "people/PrefAdoptor.h"
#include "town/PrefTycoon.h"

namespace drive::Career {
namespace {

using engine::Error;
using engine::TypeInfo;
using engine::TypeKind;

// A stream spelt out by hand, for what no writer of the game would write: an envelope whose career has a list of texts
// and a text.
class HandStream {
 public:
  // The order of the records is the nesting of the objects: the envelope has the header's root id
  // 1, and its one member, fileBody, is the class record that follows it, the career with id 3.
  // The career's two members are still owed when this returns, so the caller must write a list of
  // texts first and then a text. Ids 1 to 3 are taken, hence the forges begin at 4.
  HandStream() {
    Byte(0).Int(1).Int(-1).Int(1).Int(0);            // header: root 1, version 1.0
    Byte(12).Int(2).Text("VellPackage");             // the library
    Class(1, "VellPackage.FileData", {"fileBody"});  // the envelope
    Class(3, TypeOf<UserData>().fullName, {"sponsorOfferList", "teamFullName"});
  }

  // Keeps only the low eight bits, so Int and Text can pass shifted values without masking them.
  HandStream& Byte(int value) {
    bytes_.push_back(static_cast<uint8_t>(value));
    return *this;
  }
  // Lowest byte first, four bytes in all: 300, which is 0x12C, goes out as 2C 01 00 00.
  HandStream& Int(int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
    return *this;
  }
  // The length goes first in groups of seven bits, lowest group first, with the high bit set while
  // more groups follow. For 300 bytes the loop writes AC (the low seven bits, 2C, with the high
  // bit set), shifts 300 down to 2 and ends, and then 02 is written. The length counts bytes, not
  // characters.
  HandStream& Text(std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Byte(static_cast<int>(length | 0x80));
    Byte(static_cast<int>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  // Its members are declared as any object, so that a record follows for each.
  HandStream& Class(int id, std::string_view name, std::initializer_list<std::string_view> members) {
    // All the names come first, then one kind byte for each, then the library's id. That id must
    // be the 2 under which the constructor declared the library; that kAnyObject is also 2 is a
    // coincidence, and the two must not be merged.
    constexpr int kClassRecord = 5, kAnyObject = 2, kLibrary = 2;
    Byte(kClassRecord).Int(id).Text(name).Int(static_cast<int32_t>(members.size()));
    for (const std::string_view member : members) Text(member);
    for (size_t i = 0; i < members.size(); ++i) Byte(kAnyObject);
    return Int(kLibrary);
  }
  // Only opens the list. Exactly `count` elements must follow, where a String or a Reference makes
  // one and a NullRun makes as many as it says; what comes after them belongs to the career's next
  // member.
  HandStream& Texts(int id, int count) { return Byte(17).Int(id).Int(count); }
  HandStream& NullRun(int count) { return Byte(14).Int(count); }
  HandStream& String(int id, std::string_view text) { return Byte(6).Int(id).Text(text); }
  // Five bytes, however long the text with that id is, which is what the shared-text forge builds
  // on.
  HandStream& Reference(int id) { return Byte(9).Int(id); }
  // Writes the closing record and moves the bytes out, which spares a copy of many megabytes. The
  // stream is spent afterwards, so this has to be the last call on it.
  Bytes Finish() {
    Byte(11);
    return std::move(bytes_);
  }

 private:
  Bytes bytes_;
};

// Skips null entries, and throws when no house has the id, so that a trial cannot quietly run on a
// career that was left unspoilt.
Ref<HouseVal> HouseOf(UserData& career, const std::string& id) {
  for (const Ref<HouseVal>& house : career.field->houseDatas) {
    if (house && house->houseID == id) return house;
  }
  throw Error("the town has no " + id);
}

// An empty roster makes at() throw, where [] would read past the end.
Ref<Player> FirstPlayer(UserData& career) { return career.MyTeam()->allPlayer.at(0); }

// The club at the index after teamNum, back to the first after the last: of 8 clubs, teamNum 7
// gives (7 + 1) % 8 = 0. It takes at least two clubs for this to be another club than the one at
// teamNum.
TeamVal& Rival(UserData& career) { return *career.teamDatas.at((career.teamNum + 1) % career.teamDatas.size()); }

// Far more players than any town has beds for.
void Crowd(UserData& career) {
  // A total and not a number to add: a club of 20 gets 2990 more. The loop relies on AddPlayer to
  // lengthen allPlayer.
  constexpr int kCrowd = 3010;
  TeamVal& club = *career.MyTeam();
  while (std::ssize(club.allPlayer) < kCrowd) club.AddPlayer(MakeRef<Player>(false, career.teamNum), false);
}

using Fault = CareerFault;

// The cycles last only while the copy is written: see SpoiledSave.
const GraphSpoil kGraphSpoils[] = {
    {"club-index", Outcome::Refused, Fault::NoClub,
     [](FileData&, UserData& c) { c.teamNum = static_cast<int>(c.teamDatas.size()) + 5; }},
    {"club-negative", Outcome::Refused, Fault::NoClub, [](FileData&, UserData& c) { c.teamNum = -1; }},
    {"null-club", Outcome::Refused, Fault::Clubs,
     [](FileData&, UserData& c) { c.teamDatas.at((c.teamNum + 1) % c.teamDatas.size()) = nullptr; }},
    {"null-roster", Outcome::Refused, Fault::Clubs,
     [](FileData&, UserData& c) { c.MyTeam()->allPlayer.at(0) = nullptr; }},
    {"null-stats", Outcome::Refused, Fault::Clubs, [](FileData&, UserData& c) { FirstPlayer(c)->stats = nullptr; }},
    {"hitter-under-another-uid", Outcome::Refused, Fault::Clubs,
     [](FileData&, UserData& c) {
       // The player also stays under the key he had, so the map holds him twice and only the new
       // key disagrees with him. The club needs at least one hitter for this.
       OrderedMap<int, Ref<Player>>& hitters = c.MyTeam()->hitterDic;
       hitters.Set(-1, hitters.begin()->second);
     }},
    {"null-free-agent", Outcome::Refused, Fault::Players,
     [](FileData&, UserData& c) { c.faPlayer.push_back(nullptr); }},
    {"unknown-club", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.league->teamRank.at(0) = "tNowhere"; }},
    {"unknown-house", Outcome::Refused, Fault::Town,
     [](FileData&, UserData& c) { c.field->houseDatas.at(0)->houseID = "hNowhere"; }},
    {"null-house", Outcome::Refused, Fault::Town,
     [](FileData&, UserData& c) { c.field->houseDatas.push_back(nullptr); }},
    {"contents-kind", Outcome::Refused, Fault::Town,
     [](FileData&, UserData& c) { HouseOf(c, "hLiving")->contentsData = MakeRef<HouseGiftShopInfo>(); }},
    {"null-contents", Outcome::Refused, Fault::Town,
     [](FileData&, UserData& c) { HouseOf(c, "hLiving")->contentsData = nullptr; }},
    {"null-field", Outcome::Refused, Fault::Town, [](FileData&, UserData& c) { c.field = nullptr; }},
    {"town-huge", Outcome::Refused, Fault::TownSize,
     [](FileData&, UserData& c) { c.field->fieldSize.forward = INT_MAX; }},
    {"town-past-growth", Outcome::Refused, Fault::TownSize,
     [](FileData&, UserData& c) { c.field->fieldSize.left += PrefTycoon::Instance->fieldMaxExpand + 20; }},
    {"town-negative", Outcome::Refused, Fault::TownSize, [](FileData&, UserData& c) { c.field->fieldSize.right = -1; }},
    {"house-outside", Outcome::Refused, Fault::TownSize,
     [](FileData&, UserData& c) { c.field->houseDatas.at(0)->pos.y = 1000; }},
    {"house-negative", Outcome::Refused, Fault::TownSize,
     [](FileData&, UserData& c) { c.field->houseDatas.at(0)->pos.y = INT_MIN; }},
    {"null-league", Outcome::Refused, Fault::League, [](FileData&, UserData& c) { c.league = nullptr; }},
    {"stage-negative", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { c.league->stageNum = -1; }},
    {"null-walker", Outcome::Refused, Fault::Walkers, [](FileData&, UserData& c) { c.peoples->push_back(nullptr); }},
    {"walker-of-nobody", Outcome::Refused, Fault::Walkers,
     [](FileData&, UserData& c) {
       // The walker exists, unlike the one of null-walker; only the uid, set after he is made, is
       // wrong.
       c.peoples->push_back(MakeRef<People>(0, 0));
       c.peoples->back()->charUID = INT_MAX;
     }},
    {"walker-kind", Outcome::Refused, Fault::Walkers,
     [](FileData&, UserData& c) {
       // The other end of the range from walker-of-nobody, so that a check of one end only would
       // fail one of the two trials.
       c.peoples->push_back(MakeRef<People>(0, 0));
       c.peoples->back()->charUID = INT_MIN;
     }},
    {"unknown-item", Outcome::Refused, Fault::Items,
     [](FileData&, UserData& c) {
       c.inventory->push_back(MakeRef<ItemVal>());
       c.inventory->back()->itemID = "iNowhere";
     }},
    {"unknown-sponsor", Outcome::Refused, Fault::Offers,
     [](FileData&, UserData& c) { c.sponsorOfferList.push_back("sNowhere"); }},
    {"sponsor-grade-past-table", Outcome::Refused, Fault::Offers,
     [](FileData&, UserData& c) {
       // Built from a sponsor out of the list, so that the grade alone is at fault and the trial
       // does not repeat unknown-sponsor.
       c.sponsor.push_back(MakeRef<SponsorVal>(Sponsor::list.front()));
       c.sponsor.back()->currentGrantGrade = INT_MAX;
     }},
    {"name-past-table", Outcome::Refused, Fault::Looks,
     [](FileData&, UserData& c) { FirstPlayer(c)->nameCode1 = 1000; }},
    {"name-negative", Outcome::Refused, Fault::Looks, [](FileData&, UserData& c) { FirstPlayer(c)->nameCode2 = -1; }},
    {"face-unknown", Outcome::Refused, Fault::Looks,
     [](FileData&, UserData& c) { FirstPlayer(c)->appearance->face = "<b>face" + std::string(100 << 10, 'x'); }},
    {"worn-unknown", Outcome::Refused, Fault::Looks,
     [](FileData&, UserData& c) { FirstPlayer(c)->appearance->shoe = MakeRef<ItemVal>("iNowhere", Color::White()); }},
    {"training-mode-past-table", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) {
       // The size is the first index past the table: with 3 entries the modes are 0 to 2, and this
       // sets 3. Read from the table, it stays just past the end when entries are added.
       c.trainingHardMode = static_cast<int>(PrefAdoptor::Instance->actRequireMinCond.size());
     }},
    {"training-mode-negative", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.trainingHardMode = -1; }},
    {"tick-max", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { c.timeTick.SetValue(INT_MAX); }},
    {"tick-min", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { c.timeTick.SetValue(INT_MIN); }},
    {"event-min", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { c.nextSnsEvent = INT_MIN; }},
    {"uid-max", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { c.playerUID = INT_MAX; }},
    {"coins-max", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { c.coin.SetValue(INT64_MAX); }},
    {"tickets-negative", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.hairTicket.SetValue(-1); }},
    {"newer-version", Outcome::Newer, Fault::NewerData,
     [](FileData&, UserData& c) { c.coreDataVersion = PrefSoftBall::Instance->coreDataVersion + 1; }},
    {"wrong-body", Outcome::Refused, Fault::None, [](FileData& e, UserData&) { e.fileBody = MakeRef<SaveSlotData>(); }},
    {"null-body", Outcome::Refused, Fault::None, [](FileData& e, UserData&) { e.fileBody = nullptr; }},
    {"cycle-town", Outcome::Refused, Fault::None,
     [](FileData&, UserData& c) { HouseOf(c, "hLiving")->contentsData = c.field; }},
    {"cycle-career", Outcome::Refused, Fault::None,
     [](FileData& e, UserData& c) { HouseOf(c, "hLiving")->contentsData = e.fileBody; }},
    {"growth-infinite", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { FirstPlayer(c)->stats->rate = std::numeric_limits<float>::infinity(); }},
    {"growth-huge", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { FirstPlayer(c)->stats->rate = 1e30f; }},
    {"growth-past-grades", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { FirstPlayer(c)->stats->rate = 1e9f; }},
    {"experience-infinite", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { FirstPlayer(c)->stats->powExp = std::numeric_limits<float>::infinity(); }},
    {"experience-max", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { FirstPlayer(c)->stats->chmExp = std::numeric_limits<float>::max(); }},
    {"experience-nan", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { FirstPlayer(c)->stats->ctrExp = std::numeric_limits<float>::quiet_NaN(); }},
    {"defense-short", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.MyTeam()->defense.pop_back(); }},
    {"defense-empty", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.MyTeam()->defense.clear(); }},
    {"rival-defense-short", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { Rival(c).defense.pop_back(); }},
    {"defense-of-nobody", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.MyTeam()->defense.at(3) = 999999; }},
    {"batting-of-nobody", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.MyTeam()->batting.at(2) = 999999; }},
    {"batting-too-long", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.MyTeam()->batting.push_back(c.MyTeam()->batting.at(0)); }},
    {"pitcher-zero", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { c.MyTeam()->pitcher = 0; }},
    {"pitcher-of-nobody", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.MyTeam()->pitcher = 999999; }},
    {"pitcher-max", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.MyTeam()->pitcher = INT_MAX; }},
    {"pitcher-min", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { Rival(c).pitcher = INT_MIN; }},
    // An open place is the player's to fill before Start lets the match go; a computer club's is an out.
    {"defense-open", Outcome::Accepted, Fault::None,
     [](FileData&, UserData& c) { c.MyTeam()->defense.at(3) = TeamVal::kNoPlayer; }},
    {"batting-open", Outcome::Accepted, Fault::None,
     [](FileData&, UserData& c) { c.MyTeam()->batting.at(2) = TeamVal::kNoPlayer; }},
    {"rival-batting-open", Outcome::Accepted, Fault::None,
     [](FileData&, UserData& c) { Rival(c).batting.at(0) = TeamVal::kNoPlayer; }},
    {"stage-huge", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { c.league->stageNum = 1000000; }},
    {"stage-max", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { c.league->stageNum = INT_MAX; }},
    {"game-huge", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.league->currentGameNum = 1000000; }},
    {"game-max", Outcome::Refused, Fault::OutOfBounds,
     [](FileData&, UserData& c) { c.league->currentGameNum = INT_MAX; }},
    {"roster-beyond-beds", Outcome::Refused, Fault::OutOfBounds, [](FileData&, UserData& c) { Crowd(c); }},
    {"plays", Outcome::Accepted, Fault::None, [](FileData&, UserData&) {}},
};

// Turns a plain object stream into the bytes of a save file. The forges call it themselves, as
// some change the stream before this step and others the file after it.
Bytes Encipher(const Bytes& stream) { return SaveCipher::Load()->Encipher(stream); }

}  // namespace

// Each forge takes the plain stream of the cloned career and a size in megabytes, and returns a
// finished file. A forge without trial sizes ignores the size. The table is static, so the span
// and pointers into it stay valid after the call.
std::span<const StreamForge> StreamForges() {
  static const StreamForge kForges[] = {
      {"unknown-member",
       Outcome::Newer,
       {},
       [](Bytes stream, int) { return WithMemberRenamed(Encipher(stream), "isTeamInfoSetuped"); }},
      // A bit flipped in the first block, which holds the header that every save begins with: a flip further in may
      // land in a name or a figure, which reads as well as before.
      {"flipped",
       Outcome::Refused,
       {},
       [](Bytes stream, int) {
         // The flip comes after enciphering, so it is the file that is damaged. Byte 3 is among
         // the first eight, the length of a DES block.
         Bytes file = Encipher(stream);
         file[3] ^= 0x10;
         return file;
       }},
      {"cut",
       Outcome::Refused,
       {},
       [](Bytes stream, int) {
         // Half a file need not end on a block: 40 bytes are cut to 20, two and a half blocks of
         // eight.
         Bytes file = Encipher(stream);
         file.resize(file.size() / 2);
         return file;
       }},
      {"empty", Outcome::Refused, {}, [](Bytes, int) { return Bytes(); }},
      // A run of nulls that a few bytes announce, behind a text as long as the run, so that the stream can hold it.
      {"null-run",
       Outcome::Refused,
       {4, 60},
       [](Bytes, int megabytes) {
         // 4 megabytes make 4,194,304 nulls, announced by a record of five bytes, and the text
         // behind has as many letters. The list and the text fill the career's two members in
         // their order. The size must stay below 2048 for the count to fit an int.
         const int count = megabytes << 20;
         return Encipher(HandStream().Texts(4, count).NullRun(count).String(5, std::string(count, 'x')).Finish());
       }},
      // One long text that the list names over and over.
      {"shared-text",
       Outcome::Refused,
       {1},
       [](Bytes, int megabytes) {
         // The list holds the text once and 65,535 references to it, which is why the loop starts
         // at 1. With a text of 1 MiB the stream stays below 1.5 MiB, but a reader that copied the
         // text for each name would need 64 GiB.
         constexpr int kNames = 1 << 16;
         HandStream stream;
         stream.Texts(4, kNames).String(5, std::string(megabytes << 20, 'x'));
         for (int i = 1; i < kNames; ++i) stream.Reference(5);
         // This reference is not part of the list, which is full by now: it is the record owed for
         // teamFullName.
         return Encipher(stream.Reference(5).Finish());
       }},
  };
  return kForges;
}

namespace {

// The first word of each line in TrialList. Whatever is neither Accepted nor Newer reads as
// refused.
std::string_view OutcomeName(Outcome outcome) {
  return outcome == Outcome::Accepted ? "plays" : outcome == Outcome::Newer ? "newer" : "refused";
}

// Returns null when no kind has the name, so that SpoiledSave can ask both tables before it gives
// up. The pointer outlives the call only because `kinds` is a span over a static table; with a
// container passed as a temporary it would dangle.
template <class Kinds>
const auto* FindKind(const Kinds& kinds, std::string_view name) {
  const auto found = std::ranges::find(kinds, name, [](const auto& kind) { return kind.name; });
  return found == std::ranges::end(kinds) ? nullptr : &*found;
}

// A plain value of the career, or a list or a map, and the name of its member.
struct Member {
  std::string name;
  const TypeInfo* type;
  // Points into the walked career itself, so a write through it changes the career. It holds only
  // while the object that contains the value stays alive and in place.
  void* address;
  const engine::FieldInfo* field = nullptr;  // For a list or a map.
};

// The plain values and the lists of a career as its stream holds them.
class MemberWalk : public engine::SavedWalk {
 public:
  // The walk runs in the constructor's body, when the containers below are built and virtual calls
  // already reach this class's overrides. Those of a class derived from this one would not be
  // reached.
  explicit MemberWalk(Object& root) { Walk(engine::TypeOf(root), engine::AddressOf(root)); }
  // In the order of the walk, and a name may come more than once. MemberNames therefore drops
  // repeats, and SetMember takes the first match.
  std::vector<Member> members;
  std::vector<Member> lists;
  std::set<std::string> names;  // Of every member, whatever it holds.

 private:
  void OnMember(const engine::FieldInfo& field, void*, void* value, const std::string& name) override {
    // Noted before any test, so that members which are null or hold an object count as well.
    names.insert(name);
    const TypeInfo* type = &field.type();
    // A list or a map may be held through a Ref. It is followed to the container, so that the type
    // and the address recorded belong to the container and not to the Ref. A null Ref gives a null
    // value, which the test below drops.
    if (type->kind == TypeKind::Ref && type->element().kind != TypeKind::Class) {
      value = type->access.getShared(value).get();
      type = &type->element();
    }
    const bool isList = type->kind == TypeKind::List || type->kind == TypeKind::Map;
    // Containers whose type has no resize are left out, so ResizeList can call it without asking.
    if (value && isList && type->access.resize) lists.push_back({name, type, value, &field});
  }
  // Leaves `field` null, so bounds can be asked only of the entries in `lists`.
  void OnPlain(const TypeInfo& type, void* value, const std::string& name) override {
    members.push_back({name, &type, value});
  }
};

// Number must be the exact type stored at the address, since the cast checks nothing: a wider one
// would overwrite the neighbouring bytes.
template <class Number>
void SetNumber(void* address, const std::string& value) {
  using Limits = std::numeric_limits<Number>;
  Number& number = *static_cast<Number*>(address);
  if (value == "min") {
    // lowest() and not min(), which for a float or a double is the smallest positive value, not
    // the most negative one.
    number = Limits::lowest();
  } else if (value == "max" || value == "huge") {
    number = Limits::max();
  } else if constexpr (std::is_floating_point_v<Number>) {
    // stod also reads "inf" and "nan", so those can be set too. Text that does not begin with a
    // number throws.
    number = static_cast<Number>(std::stod(value));
  } else {
    // Read as 64 bits and then narrowed without a check: 300 set in a byte becomes 300 - 256 = 44.
    // Reading stops at the first character that does not fit, so "1.5" sets 1.
    number = static_cast<Number>(std::stoll(value));
  }
}

}  // namespace

std::span<const GraphSpoil> GraphSpoils() { return kGraphSpoils; }

// Deciphers the file, overwrites the name in the stream and enciphers it again. The length must
// not change, because the stream states it ahead of the name and it is left as it was. Without a
// new name the last letter becomes X: isTeamInfoSetuped turns into isTeamInfoSetupeX.
Bytes WithMemberRenamed(const Bytes& file, std::string_view member, std::string_view renamed) {
  if (!renamed.empty() && renamed.size() != member.size()) throw Error("expected a new name of the same length");
  const std::optional<DesCipher> cipher = SaveCipher::Load();
  std::optional<Bytes> stream = cipher->Decipher(file);
  if (!stream) throw Error("the file does not decipher");
  // Finds the first place where these bytes occur, be it a name, part of a longer name or a saved
  // text. Pass a name that is not contained in anything earlier in the stream. An empty name finds
  // an empty range and throws.
  const auto found = std::ranges::search(*stream, member);
  if (found.empty()) throw Error("the stream has no member " + std::string(member));
  if (renamed.empty()) {
    found.back() = 'X';
  } else {
    std::ranges::copy(renamed, found.begin());
  }
  return cipher->Encipher(std::move(*stream));
}

// Nothing is written or enciphered here. The envelope is there because each spoil takes one, and
// it is dropped on return, so a spoil that changes only the envelope, such as null-body, gives
// back an unchanged career.
Ref<UserData> SpoiledCareer(const GraphSpoil& spoil) {
  const Ref<UserData> career = Clone(UserData::Instance);
  FileData envelope(career);
  spoil.spoil(envelope, *career);
  return career;
}

// The clone takes the damage, and a forge gets the stream of a clone that no spoil has touched.
// `megabytes` matters only to forges that have trial sizes. A name found in neither table throws.
Bytes SpoiledSave(std::string_view kind, int megabytes) {
  const Ref<UserData> career = Clone(UserData::Instance);
  const Ref<FileData> envelope = MakeRef<FileData>(career);
  const GraphSpoil* spoil = FindKind(GraphSpoils(), kind);
  const StreamForge* forge = FindKind(StreamForges(), kind);
  if (!spoil && !forge) throw Error("expected one of the kinds that `spoil-trials` lists, not " + std::string(kind));
  if (spoil) spoil->spoil(*envelope, *career);
  const Bytes stream = ObjectStream::Write(*envelope);
  // The stream is written by now, so the ring can be opened; Refs that hold each other in a ring
  // would keep the clone alive for good. This goes by the name: a new spoil that makes a ring must
  // begin with "cycle" and put it in the contents of hLiving, or this line will not undo it.
  if (kind.starts_with("cycle")) HouseOf(*career, "hLiving")->contentsData = nullptr;
  return forge ? forge->forge(stream, megabytes) : Encipher(stream);
}

// One line for each trial, with the size last where there is one: null-run gives "refused null-run
// 4" and "refused null-run 60". A forge without sizes gets one line from the test, as the loop
// over its sizes does not run.
std::string TrialList() {
  std::string list;
  for (const GraphSpoil& spoil : GraphSpoils()) list += Format("{0} {1}\n", OutcomeName(spoil.outcome), spoil.name);
  for (const StreamForge& forge : StreamForges()) {
    if (forge.trialSizes.empty()) list += Format("{0} {1}\n", OutcomeName(forge.outcome), forge.name);
    for (const int size : forge.trialSizes)
      list += Format("{0} {1} {2}\n", OutcomeName(forge.outcome), forge.name, size);
  }
  return list;
}

std::vector<std::string> MemberNames(UserData& career) {
  std::vector<std::string> names;
  // The loop binds to a member of the temporary walk, which keeps the whole walk alive until the
  // loop ends. A method that returned a reference to the list would not do that in every C++
  // version.
  for (const Member& member : MemberWalk(career).members) {
    const std::string line = member.name + (member.type->kind == TypeKind::String ? " text" : " number");
    // The search is linear so that the names stay in the order of the walk, which a set would
    // lose. The kind is part of the line compared, so a name used for both a text and a number is
    // listed twice.
    if (std::ranges::find(names, line) == names.end()) names.push_back(line);
  }
  return names;
}

std::set<std::string> SavedNames(Object& root) { return MemberWalk(root).names; }

std::vector<ListMember> ListMembers(UserData& career) {
  std::vector<ListMember> lists;
  for (const Member& list : MemberWalk(career).lists) {
    // The limit is a function that a field may lack, and it is called only if present. A 0 in the
    // result means that no limit is declared, not that the list must be empty.
    const auto longest = list.field->bounds.longest;
    if (std::ranges::find(lists, list.name, &ListMember::name) == lists.end()) {
      lists.push_back({list.name, longest ? longest() : 0});
    }
  }
  return lists;
}

// Resizes the first list of that name in the order of the walk and leaves others of the same name
// alone. Returns false, with nothing changed, when there is none.
bool ResizeList(UserData& career, const std::string& name, size_t length) {
  const std::vector<Member> lists = MemberWalk(career).lists;
  const auto list = std::ranges::find(lists, name, &Member::name);
  if (list == lists.end()) return false;
  // Resizing can move elements, so the other addresses gathered by this walk must not be used
  // after it.
  list->type->access.resize(list->address, length);
  return true;
}

// Sets the first plain value of that name, or returns false if there is none. "min", "max" and
// "huge" are special words for numbers, and "huge" for texts as well. A number that cannot be read
// throws and leaves the member as it was.
bool SetMember(UserData& career, const std::string& name, const std::string& value) {
  const std::vector<Member> members = MemberWalk(career).members;
  const auto member = std::ranges::find(members, name, &Member::name);
  if (member == members.end()) return false;
  void* address = member->address;
  switch (member->type->kind) {
    // Whatever is not exactly "0" counts as true, the word "false" included.
    case TypeKind::Bool: *static_cast<bool*>(address) = value != "0"; break;
    case TypeKind::Byte: SetNumber<uint8_t>(address, value); break;
    case TypeKind::Short: SetNumber<int16_t>(address, value); break;
    case TypeKind::Int: SetNumber<int>(address, value); break;
    case TypeKind::Long: SetNumber<int64_t>(address, value); break;
    case TypeKind::Float: SetNumber<float>(address, value); break;
    case TypeKind::Double: SetNumber<double>(address, value); break;
    case TypeKind::Enum: {
      // The width of the enum is not known here, so the number is read into an int and the type's
      // own setter stores it. No check is made that the enum has such a value.
      int number = 0;
      SetNumber<int>(&number, value);
      member->type->access.setInt(address, number);
      break;
    }
    // Takes whatever is left to be a text. A new plain kind needs a case of its own above, or its
    // memory would be written as a std::string. "huge" gives 102,400 letters, while "min" and
    // "max" are stored as the words themselves.
    default: *static_cast<std::string*>(address) = value == "huge" ? std::string(100 << 10, 'x') : value;
  }
  return true;
}

}  // namespace drive::Career
