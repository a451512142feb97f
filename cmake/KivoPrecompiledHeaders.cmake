# The heavy third-party headers, compiled once and loaded by every source instead of
# parsed by each: the JSON library and fmt for the libraries, with GoogleTest and
# GoogleMock for the test programs. The libraries share one precompiled header and the
# test programs another (REUSE_FROM), since their compile flags are the same. Only
# third-party headers go in, so touching a project header never rebuilds one.
option(KIVO_PRECOMPILE_HEADERS "Precompile the heavy third-party headers" ON)

set(kivo_library_pch <nlohmann/json.hpp> <fmt/format.h>)
set(kivo_test_pch ${kivo_library_pch} <gmock/gmock.h> <gtest/gtest.h>)

# `kind` is library or test: the first target of a kind compiles its header, the later
# ones load that one.
# Clang builds only (the test build): through a precompiled header g++ 12 reports its
# false -Warray-bounds inside std::string, which -Werror turns into errors.
function(kivo_precompile_headers target kind)
  if(NOT KIVO_PRECOMPILE_HEADERS OR KIVO_WEB OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  get_property(owner GLOBAL PROPERTY KIVO_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${kivo_${kind}_pch})
    set_property(GLOBAL PROPERTY KIVO_PCH_OWNER_${kind} ${target})
  endif()
endfunction()
