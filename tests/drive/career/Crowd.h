#pragma once

#include <map>

#include "people/crowd/PeopleEntityControl.h"
#include "people/crowd/PeopleManager.h"
#include "tests/drive/career/Career.h"

// Sets up and reads the town's crowd, for the driver's commands, the tests and the benchmarks.
namespace drive::Career {

// Builds on every free cell, going through all families. Give it before the town is loaded.
void FillTown();
// Passers-by who will be strolling when the town is loaded.
void AddVisitors(int count);
// The first house of that id or family.
Ref<HouseVal> FindHouse(const std::string& id);
// As from the house's menu, and waits until its people are there.
void EnterHouse(const std::string& id);

// How many players and visitors are where, by the names that scripts use.
std::map<std::string, int64_t> CountCrowd();

}  // namespace drive::Career
