/*
 * Checks that a record listing its fields by macro can be walked by a visitor receiving each
 * field's name and a reference to it. The records cover plain, inherited, private and empty field
 * lists. One helper collects the names to check the order, the other writes through the references
 * to check that changes reach the record.
 */
#include "engine/core/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Testing {
namespace {

struct BaseRecord {
  int A = 1;
  std::string B = "b";
  ENGINE_FIELDS(A, B)
};

struct DerivedRecord : BaseRecord {
  float C = 2.0f;
  ENGINE_FIELDS_WITH_BASE(BaseRecord, C)
};

struct MostDerivedRecord : DerivedRecord {
  int D = 4;
  ENGINE_FIELDS_WITH_BASE(DerivedRecord, D)
};

class PrivateRecord {
 public:
  int Visible = 0;
  int Hidden() const { return _hidden; }

 private:
  int _hidden = 7;
  // Placed inside the class, which is what lets the visitor reach _hidden from outside.
  ENGINE_FIELDS(Visible, _hidden)
};

struct NoFields {
  int Ignored = 0;
  ENGINE_FIELDS()
};

template <class T>
std::vector<std::string> FieldNames(const T& record) {
  std::vector<std::string> names;
  VisitFields(record, [&](std::string_view name, const auto&) { names.emplace_back(name); });
  return names;
}

// Sets every int field to `value`, whatever its record.
template <class T>
void SetInts(T& record, int value) {
  VisitFields(record, [value](std::string_view, auto& field) {
    // The type check is needed because an int can also be assigned to a float and, as a character,
    // to a std::string; without it B and C would change too.
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) field = value;
  });
}

TEST(FieldsTest, BaseFieldsAreVisitedFirstInDeclarationOrder) {
  EXPECT_EQ(FieldNames(BaseRecord{}), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(FieldNames(DerivedRecord{}), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(FieldNames(MostDerivedRecord{}), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_TRUE(FieldNames(NoFields{}).empty());
  static_assert(Record<MostDerivedRecord> && Record<PrivateRecord> && Record<NoFields>);
  // Types without a field list must not satisfy the concept.
  static_assert(!Record<int> && !Record<std::string>);
}

TEST(FieldsTest, TheVisitorReachesPrivateFieldsAndCanChangeThem) {
  PrivateRecord record;
  EXPECT_EQ(FieldNames(record), (std::vector<std::string>{"Visible", "_hidden"}));
  SetInts(record, 9);
  EXPECT_EQ(record.Visible, 9);
  EXPECT_EQ(record.Hidden(), 9);

  MostDerivedRecord derived;
  SetInts(derived, 5);
  EXPECT_EQ(derived.A, 5);
  EXPECT_EQ(derived.D, 5);
  // B and C are visited as well but are not int, so they keep their defaults.
  EXPECT_EQ(derived.B, "b");
  EXPECT_EQ(derived.C, 2.0f);
}

}  // namespace
}  // namespace Engine::Testing
