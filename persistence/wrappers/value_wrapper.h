#pragma once

// A number with a capped addition and a guarded subtraction:
//
//   IntWrapper balance{50};
//   balance.AddWrapper(80, 100);   // 100: the sum is capped
//   balance.SubWrapper(120);       // false: not enough, unchanged

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace Kivo::Wrappers {

template <class T>
class ValueWrapper {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);

 public:
  explicit ValueWrapper(T value) : Value(value) {}

  void Set(T value) { Value = value; }
  // Plain arithmetic of the type: integers wrap around, floats may reach infinity.
  void Add(T value) { Value = Plus(Value, value); }
  void Sub(T value) { Value = Minus(Value, value); }
  void AddWrapper(T value, T max) { Value = GetReliableValue(Value, value, max); }
  bool SubWrapper(T value) {
    if (!(Value >= value)) return false;
    Value = Minus(Value, value);
    return true;
  }

  // a + b, but `max` when the sum is above it, overflows (in either direction) or is
  // not a finite number.
  static T GetReliableValue(T a, T b, T max) {
    if constexpr (std::is_integral_v<T>) {
      T sum{};
      if (__builtin_add_overflow(a, b, &sum)) return max;
      return sum > max ? max : sum;
    } else {
      const T sum = a + b;
      if (!std::isfinite(sum)) return max;
      return sum > max ? max : sum;
    }
  }

  T Value;

 private:
  static T Plus(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      using U = std::make_unsigned_t<T>;
      return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
    } else {
      return a + b;
    }
  }
  static T Minus(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      using U = std::make_unsigned_t<T>;
      return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
    } else {
      return a - b;
    }
  }
};

using IntWrapper = ValueWrapper<std::int32_t>;
using LongWrapper = ValueWrapper<std::int64_t>;
using FloatWrapper = ValueWrapper<float>;
using DoubleWrapper = ValueWrapper<double>;

}  // namespace Kivo::Wrappers
