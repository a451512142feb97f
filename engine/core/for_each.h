#pragma once

// ENGINE_FOR_EACH(macro, a, b, c) expands to macro(a) macro(b) macro(c).
// Up to 256 arguments; the recursion is unrolled by the rescans of ENGINE_EXPAND.
#define ENGINE_PARENS ()
#define ENGINE_EXPAND(...) ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(__VA_ARGS__))))
#define ENGINE_EXPAND4(...) ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(__VA_ARGS__))))
#define ENGINE_EXPAND3(...) ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__

#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_EXPAND(ENGINE_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENGINE_FOR_EACH_HELPER(macro, first, ...) \
  macro(first) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_HELPER

// A name of its own for each registering line: ENGINE_CONCAT_(kEntry_, __LINE__).
#define ENGINE_CONCAT_INNER_(a, b) a##b
#define ENGINE_CONCAT_(a, b) ENGINE_CONCAT_INNER_(a, b)
