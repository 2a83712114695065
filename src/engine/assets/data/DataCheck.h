#pragma once

namespace engine {

// Loads every data file as the template, scene or assets that it holds, reporting what is wrong as faults. Call
// DataReader::EnableChecks before anything is loaded, and DataReader::RunChecks after this.
//
// A file with a top-level `params` is a kit piece and is checked where it is used.
void LoadAllData();

}  // namespace engine
