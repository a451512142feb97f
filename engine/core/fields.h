#pragma once

// Records list their fields once, in declaration order; JSON, settings assets, data
// assets, templates and analytics payloads all walk them through the same visitor.
//
//   struct SkillData {
//     SkillId SkillId = SkillId::None;
//     int Level = 0;
//     ENGINE_FIELDS(SkillId, Level)
//   };
//
//   Engine::VisitFields(data, [](std::string_view name, auto& field) { ... });
//
// ENGINE_FIELDS may sit in a private section: the visitor reaches private fields too,
// which is how components expose the fields their templates set.
// ENGINE_FIELDS_WITH_BASE(Base, ...) visits Base's fields first.

#include <concepts>
#include <string_view>
#include <utility>

#include "engine/core/for_each.h"

namespace Engine {

struct FieldAccess {
  template <class Record, class Visitor>
  static void Visit(Record& record, Visitor&& visitor) {
    record.EngineVisitFields_(visitor);
  }

  template <class T>
  static constexpr bool HasFields = requires(T& record, void (*visitor)(std::string_view, int&)) {
    record.EngineVisitFields_(visitor);
  };
};

template <class T>
concept Record = FieldAccess::HasFields<T>;

template <class T, class Visitor>
void VisitFields(T& record, Visitor&& visitor) {
  FieldAccess::Visit(record, visitor);
}

#define ENGINE_VISIT_FIELD_(field) visitor(std::string_view(#field), field);

#define ENGINE_FIELDS_BODY_(...)                     \
  (void)visitor;                                     \
  ENGINE_FOR_EACH(ENGINE_VISIT_FIELD_, __VA_ARGS__)

#define ENGINE_FIELDS(...)                                      \
  friend struct ::Engine::FieldAccess;                          \
  template <class Visitor>                                      \
  void EngineVisitFields_(Visitor& visitor) {                   \
    ENGINE_FIELDS_BODY_(__VA_ARGS__)                            \
  }                                                             \
  template <class Visitor>                                      \
  void EngineVisitFields_(Visitor& visitor) const {             \
    ENGINE_FIELDS_BODY_(__VA_ARGS__)                            \
  }

#define ENGINE_FIELDS_WITH_BASE(Base, ...)                      \
  friend struct ::Engine::FieldAccess;                          \
  template <class Visitor>                                      \
  void EngineVisitFields_(Visitor& visitor) {                   \
    ::Engine::FieldAccess::Visit(static_cast<Base&>(*this), visitor); \
    ENGINE_FIELDS_BODY_(__VA_ARGS__)                            \
  }                                                             \
  template <class Visitor>                                      \
  void EngineVisitFields_(Visitor& visitor) const {             \
    ::Engine::FieldAccess::Visit(static_cast<const Base&>(*this), visitor); \
    ENGINE_FIELDS_BODY_(__VA_ARGS__)                            \
  }

}  // namespace Engine
