#pragma once

#include "engine/fsm/StateGraph.h"

namespace engine {

// Builds one graph from the trees of all its files. A bad entry is reported with file and line, and left out.
std::unique_ptr<StateGraph> ReadGraph(const std::vector<const Data*>& files);

}  // namespace engine
