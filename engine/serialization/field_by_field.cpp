/*
 * Collects the faults met while a record is read field by field and turns them into messages.
 * Callers Add faults as they meet them, a list reader takes Count before each entry and passes it
 * to LeaveOutEntry afterwards, and Take ends the read by joining every problem to its consequence
 * and emptying the list.
 */
#include "engine/serialization/field_by_field.h"

#include "engine/serialization/quoted_input.h"

namespace Engine::Internal {

namespace {

const char* Consequence(FieldFaults::Outcome outcome) {
  switch (outcome) {
    case FieldFaults::Outcome::LeftEmpty:
      return "the reference is left empty";
    case FieldFaults::Outcome::Ignored:
      return "the member is ignored";
    case FieldFaults::Outcome::LeftOut:
      return "the entry is left out";
    case FieldFaults::Outcome::KeepsDefault:
      break;
  }
  return "the field keeps its default";
}

}  // namespace

void FieldFaults::Add(std::string field, std::string problem, Outcome outcome) {
  if (_faults.size() == kMaxFieldFaults) {
    throw JsonError("more than " + std::to_string(kMaxFieldFaults) + " members could not be read, the first '" +
                    _faults.front().Field + "': " + _faults.front().Problem);
  }
  // A member's name comes from the file and may be of any length.
  _faults.push_back({CutInput(field), std::move(problem), outcome});
}

bool FieldFaults::LeaveOutEntry(std::size_t mark) {
  // Only a KeepsDefault fault costs the entry; empty references and ignored members do not. With
  // mark 2 and later faults LeftEmpty, KeepsDefault, Ignored, the middle one alone stays, as
  // LeftOut, and the count becomes 3.
  const auto first = std::find_if(_faults.begin() + static_cast<std::ptrdiff_t>(mark), _faults.end(),
                                  [](const Fault& fault) { return fault.Result == Outcome::KeepsDefault; });
  if (first == _faults.end()) return false;
  // Moved out before the erase destroys the fault that `first` points to.
  Fault kept{std::move(first->Field), std::move(first->Problem), Outcome::LeftOut};
  _faults.erase(_faults.begin() + static_cast<std::ptrdiff_t>(mark), _faults.end());
  _faults.push_back(std::move(kept));
  return true;
}

std::vector<FieldFault> FieldFaults::Take() {
  std::vector<FieldFault> taken;
  taken.reserve(_faults.size());
  for (auto& fault : _faults) taken.push_back({std::move(fault.Field), fault.Problem + "; " + Consequence(fault.Result)});
  _faults.clear();
  return taken;
}

}  // namespace Engine::Internal
