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
// ENGINE_NAMED_FIELDS((Name, _member), ...) and ENGINE_NAMED_FIELDS_WITH_BASE give fields
// names of their own: a template writes "OnClick" for a private _onClick.

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/for_each.h"

namespace Engine {

struct FieldAccess {
  template <class Record, class Visitor>
  static void Visit(Record& record, Visitor&& visitor) {
    record.EngineVisitFields_(visitor);
  }

  // Base's fields, with the constness of `record`.
  template <class Base, class Derived, class Visitor>
  static void VisitBase(Derived& record, Visitor& visitor) {
    if constexpr (std::is_const_v<Derived>) {
      Visit(static_cast<const Base&>(record), visitor);
    } else {
      Visit(static_cast<Base&>(record), visitor);
    }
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
#define ENGINE_VISIT_NAMED_FIELD_(pair) ENGINE_VISIT_NAMED_PAIR_ pair
#define ENGINE_VISIT_NAMED_PAIR_(name, field) visitor(std::string_view(#name), field);
#define ENGINE_NO_BASE_FIELDS_(record, visitor)

#define ENGINE_FIELD_VISITORS_(visitBase, visitField, ...) \
  friend struct ::Engine::FieldAccess;                    \
  template <class Visitor>                                \
  void EngineVisitFields_(Visitor& visitor) {             \
    (void)visitor;                                        \
    visitBase(*this, visitor);                            \
    ENGINE_FOR_EACH(visitField, __VA_ARGS__)              \
  }                                                       \
  template <class Visitor>                                \
  void EngineVisitFields_(Visitor& visitor) const {       \
    (void)visitor;                                        \
    visitBase(*this, visitor);                            \
    ENGINE_FOR_EACH(visitField, __VA_ARGS__)              \
  }

#define ENGINE_FIELDS(...) ENGINE_FIELD_VISITORS_(ENGINE_NO_BASE_FIELDS_, ENGINE_VISIT_FIELD_, __VA_ARGS__)
#define ENGINE_FIELDS_WITH_BASE(Base, ...) \
  ENGINE_FIELD_VISITORS_(::Engine::FieldAccess::VisitBase<Base>, ENGINE_VISIT_FIELD_, __VA_ARGS__)
#define ENGINE_NAMED_FIELDS(...) ENGINE_FIELD_VISITORS_(ENGINE_NO_BASE_FIELDS_, ENGINE_VISIT_NAMED_FIELD_, __VA_ARGS__)
#define ENGINE_NAMED_FIELDS_WITH_BASE(Base, ...) \
  ENGINE_FIELD_VISITORS_(::Engine::FieldAccess::VisitBase<Base>, ENGINE_VISIT_NAMED_FIELD_, __VA_ARGS__)

}  // namespace Engine
