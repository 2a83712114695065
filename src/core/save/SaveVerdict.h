#pragma once

namespace VellPackage {

// What a reader makes of a saved body that deciphered: it plays, it cannot be played, or a later version wrote it.
enum class SaveVerdict { Accepted, Refused, Newer };

}  // namespace VellPackage
