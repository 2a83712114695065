#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "club/career/saves/CareerCheck.h"
#include "core/save/FileData.h"
#include "core/save/SaveVerdict.h"
#include "engine/storage/Bytes.h"
#include "tests/drive/career/Career.h"

// The ways in which a damaged disk or a hostile hand may leave a saved career, for the tests, the driver's `spoil-save`
// and the hostile trials alike. Each names what the game must make of it.
namespace drive::Career {

// What the game makes of a spoiled save: one that Accepted still plays.
using Outcome = SaveVerdict;

// A change to a copy of the career and its envelope.
struct GraphSpoil {
  std::string_view name;
  Outcome outcome;
  // The kind of fault that the career's judge finds. None where the judge never sees the career (the file holds no
  // career, or the stream cannot be read) and for one that plays.
  CareerFault fault;
  void (*spoil)(FileData& envelope, UserData& career);
};
std::span<const GraphSpoil> GraphSpoils();

// Bytes of a whole file made from the stream of an untouched copy, `megabytes` large where the kind takes a size.
struct StreamForge {
  std::string_view name;
  Outcome outcome;
  std::vector<int> trialSizes;  // The sizes that the hostile trials try; none for a kind without size.
  Bytes (*forge)(Bytes stream, int megabytes);
};
std::span<const StreamForge> StreamForges();

// A spoiled copy of the running career, for a spoil that the judge sees (one with a fault, or one that plays).
Ref<UserData> SpoiledCareer(const GraphSpoil& spoil);
// The bytes of a save file that holds a spoiled copy of the running career.
Bytes SpoiledSave(std::string_view kind, int megabytes);
// "OUTCOME KIND [MEGABYTES]" a line, for every trial: OUTCOME is refused, newer or plays.
std::string TrialList();

// The bytes of a save file whose stream holds the member under another name, as a later version that renamed it
// would write it: `renamed`, of the same length, or else the name with its last letter an X.
Bytes WithMemberRenamed(const Bytes& file, std::string_view member, std::string_view renamed = "");

// The plain members of a career, each once in the order of its stream, with the kind of their values: "HouseVal.pos.y
// number", "Appearance.face text".
std::vector<std::string> MemberNames(UserData& career);
// Sets the member's first occurrence. VALUE is a number, min or max, or for a text the text itself; "huge" is 100 KB
// of letters, or the largest number.
// False when the career has no such member.
bool SetMember(UserData& career, const std::string& member, const std::string& value);

// The name of every saved member that the record holds, each once, as its stream names it: "TeamVal.defense",
// "League.stageNum".
std::set<std::string> SavedNames(Object& root);

// The lists and maps of a career, each once in the order of its stream, with the most items that their declaration
// allows, or 0 where it sets no bound: "TeamVal.defense 8".
struct ListMember {
  std::string name;
  size_t longest;
};
std::vector<ListMember> ListMembers(UserData& career);
// Sets the length of the list's first occurrence, with blank items where it grows; a map can only be emptied.
// False when the career has no such list.
bool ResizeList(UserData& career, const std::string& list, size_t length);

}  // namespace drive::Career
