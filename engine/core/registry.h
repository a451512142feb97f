#pragma once

// Entries by name, one per name: the tables of component types, data-asset types and
// component operations that content names. Registrations run from static initialisers
// in no fixed order, so a name claimed twice must not be decided by that order: the
// first entry stays, and every later one is refused with an error line naming both types.
//
//   Registry<Factory> factories("Data asset type");
//   factories.Add("SkillStaticData", "Game::SkillStaticData", factory);
//   factories.Find("SkillStaticData");   // nullptr for a name never added

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/report/error_report.h"

namespace Engine {

template <class Entry>
class Registry {
 public:
  // `kind` opens the error line: "Component type 'Bomb' ...".
  explicit Registry(std::string kind) : _kind(std::move(kind)) {}

  // Adds `entry` under `name`, registered by the type `typeName` (its qualified name).
  // Returns the stored entry; nullptr, after the error line, when the name is taken.
  Entry* Add(std::string_view name, std::string_view typeName, Entry entry) {
    const auto found = _slots.find(name);
    if (found != _slots.end()) {
      ErrorReport::Error(_kind + " '" + std::string(name) + "' is registered twice: '" + found->second.TypeName +
                         "' keeps it, '" + std::string(typeName) + "' is refused");
      return nullptr;
    }
    auto& slot = _slots.emplace(std::string(name), Slot{std::string(typeName), std::move(entry)}).first->second;
    return &slot.Value;
  }

  const Entry* Find(std::string_view name) const {
    const auto found = _slots.find(name);
    return found == _slots.end() ? nullptr : &found->second.Value;
  }

  std::size_t Count() const { return _slots.size(); }

 private:
  struct Slot {
    std::string TypeName;
    Entry Value;
  };

  std::string _kind;
  std::map<std::string, Slot, std::less<>> _slots;
};

}  // namespace Engine
