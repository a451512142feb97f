/*
 * Checks a table that maps names to functions making a Shape from the caller's arguments. Square
 * is entered by the macro and Circle is not, so the test can look up a present and an absent name,
 * then try to enter Circle under the taken name.
 */
#include "engine/core/factory_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/console/capture_sink.h"

namespace Engine::Testing {
namespace {

class Shape {
 public:
  virtual ~Shape() = default;
  virtual std::string Describe() const = 0;
};

class Square final : public Shape {
 public:
  Square(int side, const std::string& colour) : _text(colour + " square of " + std::to_string(side)) {}
  std::string Describe() const override { return _text; }

 private:
  std::string _text;
};

class Circle final : public Shape {
 public:
  Circle(int radius, const std::string& colour) : _text(colour + " circle of " + std::to_string(radius)) {}
  std::string Describe() const override { return _text; }

 private:
  std::string _text;
};

using ShapeRows = FactoryRows<Shape, int, const std::string&>;

}  // namespace

// Stands at namespace scope, so the row is already there when the test body first calls Find.
ENGINE_FACTORY_ROW(ShapeRows, "Square", Square)

namespace {

TEST(FactoryRowsTest, ARowMakesItsTypeFromTheCallersArgumentsAndANameEnteredTwiceKeepsItsFirstRow) {
  auto console = CaptureSink::Install();
  const auto square = ShapeRows::Find("Square");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square(3, "red")->Describe(), "red square of 3");
  EXPECT_EQ(ShapeRows::Find("Circle"), nullptr);

  // The refused row must leave the first in place: the next lookup still makes a square, and the
  // clash is written to the error channel.
  EXPECT_FALSE(ShapeRows::Add<Circle>("Square"));
  EXPECT_EQ(ShapeRows::Find("Square")(2, "blue")->Describe(), "blue square of 2");
  EXPECT_THAT(console->Lines(LogChannel::Error),
              ::testing::ElementsAre(::testing::StartsWith("Shape row 'Square' is registered twice")));
}

}  // namespace
}  // namespace Engine::Testing
