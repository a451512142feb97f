/*
 * Gives objects their ids from one table of slots, built on first use. Construction claims a slot
 * and destruction frees it for reuse, while a lookup compares generations to tell the present
 * occupant from earlier ones.
 */
#include "engine/core/object.h"

#include <vector>

namespace Engine {

namespace {

struct Slot {
  Object* Live = nullptr;
  std::uint32_t Generation = 1;
};

struct ObjectTable {
  // Starts with one unused slot, so the first object gets index 1 and index 0 stays null.
  std::vector<Slot> Slots = std::vector<Slot>(1);
  std::vector<std::uint32_t> Free;
  std::size_t Live = 0;
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() {
  auto& table = Table();
  std::uint32_t index = 0;
  if (table.Free.empty()) {
    index = static_cast<std::uint32_t>(table.Slots.size());
    table.Slots.emplace_back();
  } else {
    index = table.Free.back();
    table.Free.pop_back();
  }
  table.Slots[index].Live = this;
  ++table.Live;
  _id = {index, table.Slots[index].Generation};
}

Object::~Object() {
  auto& table = Table();
  auto& slot = table.Slots[_id.Index];
  slot.Live = nullptr;
  // Must change before the slot is reused: after {3, 1} dies, the next object there is {3, 2}, and
  // Find({3, 1}) gives nullptr.
  ++slot.Generation;
  table.Free.push_back(_id.Index);
  --table.Live;
}

Object* Object::Find(ObjectId id) {
  const auto& slots = Table().Slots;
  if (id.IsNull() || id.Index >= slots.size()) return nullptr;
  const auto& slot = slots[id.Index];
  return slot.Generation == id.Generation ? slot.Live : nullptr;
}

std::size_t Object::LiveCount() { return Table().Live; }

}  // namespace Engine
