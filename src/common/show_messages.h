// Telling the operator what a step brought back as messages (the chart engine's
// results, the research run's collected faults): each in an OK box, in order.
#pragma once

#include <string>
#include <vector>

namespace zephon {

void ShowMessages(const std::vector<std::string>& messages);

// Shows the messages of a result that carries them (the engine's EngineResult) and
// tells whether it holds its value: `if (TellOperator(ComputeChart(state))) ...`.
template <typename Result>
bool TellOperator(const Result& result) {
  ShowMessages(result.Messages());
  return static_cast<bool>(result);
}

}  // namespace zephon
