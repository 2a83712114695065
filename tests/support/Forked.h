#pragma once

#include <string>

namespace test {

// The tests of `suite` read the game that their first test boots and leave it fit for the next, so that a forked run
// plays them one after another in one process. Answers true, for use as a static's initialiser.
bool ShareGame(const std::string& suite);

// Runs the tests that the filter selects, each in a child forked from this process once it has loaded, `jobs` at a
// time; a suite that shares its game runs whole in one child. Prints what each failed one printed, and ends with the
// line "N passed, N failed". Answers the process's exit status.
int RunForked(int jobs);

}  // namespace test
