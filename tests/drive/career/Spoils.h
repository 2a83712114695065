#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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
  // The start of the reason that the career's judge gives. Empty where the judge never sees the career: the file
  // holds no career, or the stream cannot be read.
  std::string_view reason;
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

// A spoiled copy of the running career, for a spoil that the judge sees (one with a reason, or one that plays).
Ref<UserData> SpoiledCareer(const GraphSpoil& spoil);
// The bytes of a save file that holds a spoiled copy of the running career.
Bytes SpoiledSave(std::string_view kind, int megabytes);
// "OUTCOME KIND [MEGABYTES]" a line, for every trial: OUTCOME is refused, newer or plays.
std::string TrialList();

// The plain members of a career, each once in the order of its stream, with the kind of their values: "HouseVal.pos.y
// number", "Appearance.face text".
std::vector<std::string> MemberNames(UserData& career);
// Sets the member's first occurrence. VALUE is a number, min or max, or for a text the text itself; "huge" is 100 KB
// of letters, or the largest number.
// False when the career has no such member.
bool SetMember(UserData& career, const std::string& member, const std::string& value);

}  // namespace drive::Career
