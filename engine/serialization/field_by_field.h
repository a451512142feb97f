#pragma once

// Reading a settings record so that one bad member costs only its own field. A member
// that cannot be read leaves its field at the value it had (the record's default) and
// is a fault; a reference that cannot be resolved (an asset that is not there) is left
// empty. Nested records are read the same way, member by member. The records of a list
// are its entries: one that is no object, or has a member that cannot be read, is left
// out whole (an entry with a defaulted key could stand in for another), while one whose
// reference is missing is kept with that reference empty. A list of plain values is one
// field. A member the record has no field for is a fault too: a misspelt name would
// otherwise leave its field at the default unnoticed ("$type", which names the record,
// is the loader's).
//
//   const auto faults = Engine::ReadFieldByField(json, settings);
//   // {"BannerPosition", "expected a member name, found \"Up\"; the field keeps its default"}
//
// A text with more than kMaxFieldFaults faults is no record of this kind at all:
// JsonError, as for any record read whole.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/type_name.h"
#include "engine/serialization/json_codec.h"

namespace Engine {

struct FieldFault {
  // "BannerPosition", "AppMetricaSettings.ApiKey", "TranslationsData[1].TextAsset"
  std::string Field;
  // What was wrong, and what the field holds instead.
  std::string Reason;
};

inline constexpr std::size_t kMaxFieldFaults = 16;

namespace Internal {

class FieldFaults {
 public:
  enum class Outcome { KeepsDefault, LeftEmpty, Ignored, LeftOut };

  void Add(std::string field, std::string problem, Outcome outcome);
  std::size_t Count() const { return _faults.size(); }
  // The faults from `mark` on become one: the entry they were found in is left out, for
  // the first member of it that could not be read. False when there is none such.
  bool LeaveOutEntry(std::size_t mark);
  std::vector<FieldFault> Take();

 private:
  struct Fault {
    std::string Field;
    std::string Problem;
    Outcome Result;
  };
  std::vector<Fault> _faults;
};

template <class T>
inline constexpr bool kIsRecordList = false;
template <class T>
inline constexpr bool kIsRecordList<std::vector<T>> = Record<T> && !std::is_enum_v<T>;

template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<std::shared_ptr<T>> = true;

template <class T>
void ReadMembers(const Json& in, T& record, const std::string& prefix, FieldFaults& faults);

template <class T>
void ReadEntries(const Json& in, std::vector<T>& list, const std::string& path, FieldFaults& faults) {
  std::vector<T> read;
  read.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const std::string at = path + "[" + std::to_string(i) + "]";
    if (!in[i].is_object()) {
      faults.Add(at, "expected an object, found " + DescribeJson(in[i]), FieldFaults::Outcome::LeftOut);
      continue;
    }
    const std::size_t mark = faults.Count();
    T entry;
    ReadMembers(in[i], entry, at + ".", faults);
    if (!faults.LeaveOutEntry(mark)) read.push_back(std::move(entry));
  }
  list = std::move(read);
}

template <class F>
void ReadMember(const Json& in, F& field, const std::string& path, FieldFaults& faults) {
  if constexpr (Record<F> && !std::is_enum_v<F>) {
    if (in.is_object()) return ReadMembers(in, field, path + ".", faults);
  } else if constexpr (kIsRecordList<F>) {
    if (in.is_array()) return ReadEntries(in, field, path, faults);
  }
  // Into a copy, so that a read that fails halfway leaves the field as it was.
  F read = field;
  try {
    ReadJson(in, read);
  } catch (const JsonError& error) {
    if constexpr (kIsReference<F>) {
      field = nullptr;
      faults.Add(path, error.what(), FieldFaults::Outcome::LeftEmpty);
    } else {
      faults.Add(path, error.what(), FieldFaults::Outcome::KeepsDefault);
    }
    return;
  }
  field = std::move(read);
}

template <class T>
void ReadMembers(const Json& in, T& record, const std::string& prefix, FieldFaults& faults) {
  std::vector<std::string_view> names;
  VisitFields(record, [&](std::string_view name, auto& field) {
    names.push_back(name);
    const auto member = in.find(name);
    if (member != in.end()) ReadMember(*member, field, prefix + std::string(name), faults);
  });
  for (const auto& [name, value] : in.items()) {
    if (name == "$type" || std::find(names.begin(), names.end(), name) != names.end()) continue;
    faults.Add(prefix + name, std::string(TypeName<T>()) + " has no such field", FieldFaults::Outcome::Ignored);
  }
}

}  // namespace Internal

// Reads `in` into `record` member by member and gives the faults: in the order of the
// fields, each record's members without a field after its fields.
template <class T>
std::vector<FieldFault> ReadFieldByField(const Json& in, T& record) {
  if (!in.is_object()) Internal::ThrowJsonType(in, "an object");
  Internal::FieldFaults faults;
  Internal::ReadMembers(in, record, "", faults);
  return faults.Take();
}

// Whole (JsonError at the first member that cannot be read), or with `faults`, field by
// field, adding its faults to them.
template <class T>
void ReadRecord(const Json& in, T& record, std::vector<FieldFault>* faults) {
  if (faults == nullptr) return FromJsonValue(in, record);
  for (auto& fault : ReadFieldByField(in, record)) faults->push_back(std::move(fault));
}

}  // namespace Engine
