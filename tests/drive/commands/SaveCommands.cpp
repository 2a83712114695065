/*
 * Puts damaged or altered saves on the disk, to try what the game makes of them when it loads. The
 * bytes come from the spoiling helpers or from a changed copy of the career, and every write
 * passes through WriteInFolder. The running career is left as it is, so a spoiled file tells only
 * once it is read again. A later save of the game may write over it.
 */
#include <iostream>

#include "club/career/GameCoreState.h"
#include "core/save/SaveCipher.h"
#include "engine/base/Fault.h"
#include "engine/reflect/Cloner.h"
#include "engine/storage/Disk.h"
#include "engine/storage/ObjectStream.h"
#include "engine/storage/UserFolders.h"
#include "tests/drive/Command.h"
#include "tests/drive/career/Spoils.h"

namespace drive {
namespace {

using namespace VellPackage;
using namespace VellPackage::Tycoon::Adoptor::SoftBall;
using engine::Error;

// Takes a bare file name: one with a slash, such as `a/b`, would lead into another folder and is
// refused before anything is written. A failed write throws, so a script does not go on with the
// old file in place.
void WriteInFolder(const std::string& name, const Bytes& bytes) {
  if (name.empty() || name.find('/') != std::string::npos)
    throw Error("expected the name of a file of the save folder");
  const Disk::Path file = UserFolders::DataFile(name);
  if (!Disk::Current().Write(file, bytes)) throw Error("cannot write " + file.string());
}

// SaveName has no ending, so it is added here to hit the very file of the current career.
void WriteOverCareer(const Bytes& bytes) { WriteInFolder(GameCoreState::Instance->SaveName() + ".bytes", bytes); }

// The size in megabytes may be left out and is then 4, the same that `spoil-file` passes.
void SpoilSave(const Arguments& arguments) {
  WriteOverCareer(Career::SpoiledSave(arguments.Text(0), arguments.Has(1) ? arguments.Int(1) : 4));
}

// A copy of the career with one member changed, written as any save is.
void SpoilMember(const Arguments& arguments) {
  // SetMember works on the clone, so the game goes on with its own values and only the file
  // differs.
  const Ref<UserData> career = Clone(UserData::Instance);
  if (!Career::SetMember(*career, arguments.Text(0), arguments.Text(1))) {
    throw Error("the career has no member " + arguments.Text(0) + ": `spoil-members` lists them");
  }
  // Written to a stream first and enciphered after, the file opens like a good save, and the odd
  // value is met only when the career itself is read.
  WriteOverCareer(SaveCipher::Load()->Encipher(ObjectStream::Write(FileData(career))));
}

// Works on the bytes of the file as they stand, not on the running career. A file that cannot be
// read ends the command before any write, and the result goes back under the same name.
void RenameMember(const Arguments& arguments) {
  const Disk::Path file = UserFolders::DataFile(arguments.Text(0));
  const std::optional<Bytes> bytes = Disk::Current().Read(file);
  if (!bytes) throw Error("cannot read " + file.string());
  WriteInFolder(arguments.Text(0),
                Career::WithMemberRenamed(*bytes, arguments.Text(1), arguments.Has(2) ? arguments.Text(2) : ""));
}

const CommandSet kCommands = {
    {"spoil-save KIND [MEGABYTES]", "writes a damaged or hostile copy of the career over its save", SpoilSave},
    {"spoil-file FILE KIND", "writes a spoiled copy of the career over that file of the save folder",
     [](const Arguments& arguments) { WriteInFolder(arguments.Text(0), Career::SpoiledSave(arguments.Text(1), 4)); }},
    {"rename-member FILE MEMBER [NAME]",
     "renames a member in that save file of the folder, as a newer version might: to a NAME of the same length, or "
     "with its last letter an X",
     RenameMember},
    {"spoil-trials", "lists each kind of `spoil-save` with what the game must make of it: refused, newer or plays",
     [](const Arguments&) { std::cout << Career::TrialList(); }},
    {"spoil-member MEMBER VALUE",
     "writes a copy of the career over its save with the member's first value changed: a number, min, max, a text or "
     "huge",
     SpoilMember},
    {"spoil-members", "lists the plain members of the career as `spoil-member` names them, each with its kind",
     [](const Arguments&) {
       for (const std::string& name : Career::MemberNames(*UserData::Instance)) std::cout << name << "\n";
     }},
};

}  // namespace
}  // namespace drive
