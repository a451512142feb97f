# The libraries of the browser build: built with Emscripten into KIVO_WEB_PREFIX by
# web/dependencies.sh (scripts/web.sh runs it), under the names the desktop build uses.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "KIVO_WEB needs Emscripten's toolchain: build with scripts/web.sh")
endif()
set(KIVO_WEB_PREFIX "" CACHE PATH "Where web/dependencies.sh installed the browser build's libraries")
if(NOT EXISTS "${KIVO_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "No web dependencies in '${KIVO_WEB_PREFIX}': build with scripts/web.sh")
endif()
list(APPEND CMAKE_PREFIX_PATH ${KIVO_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${KIVO_WEB_PREFIX})

# Emscripten's sysroot carries a package file of its own SDL2 "port"; ours is the one.
set(SDL2_DIR ${KIVO_WEB_PREFIX}/lib/cmake/SDL2 CACHE PATH "" FORCE)
find_package(SDL2 REQUIRED CONFIG)
# SDL_image reads PNG through its bundled stb_image here, yet its package file asks for
# libpng all the same; nothing links the stand-in.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d 2.4 REQUIRED CONFIG)
set(ZLIB_ROOT ${KIVO_WEB_PREFIX})
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)

# The static builds export "-static" names; the engine links the plain ones.
foreach(library SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} ALIAS ${library}::${library}-static)
  endif()
endforeach()

# The optimisation level of the program. -O3: with this Emscripten (3.1.6) a program built
# at -Os or -Oz fails at its start (a memory access out of bounds in a function Binaryen
# merged from several), and -Oz would save but 5% of the transfer; tests/web/
# optimisation_report.sh measures the levels against each other.
set(KIVO_WEB_OPTIMIZE "O3" CACHE STRING "The browser build's optimisation level: O3, O2, Os, Oz")
set_property(CACHE KIVO_WEB_OPTIMIZE PROPERTY STRINGS O3 O2 Os Oz)
set(CMAKE_CXX_FLAGS_RELEASE "-${KIVO_WEB_OPTIMIZE} -DNDEBUG")

# Header-only libraries, copied from Debian's packages into the prefix.
foreach(library glm::glm nlohmann_json::nlohmann_json fmt::fmt CLI11::CLI11)
  add_library(${library} INTERFACE IMPORTED)
  target_include_directories(${library} SYSTEM INTERFACE ${KIVO_WEB_PREFIX}/include)
endforeach()
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

# Emscripten's libc++ keeps coroutines under std::experimental and lacks a few C++20
# pieces (floating-point <charconv>, <=> of std::array): small headers fill them in.
add_library(kivo_web_support INTERFACE)
target_include_directories(kivo_web_support SYSTEM INTERFACE ${PROJECT_SOURCE_DIR}/cmake/web/include)
target_compile_options(kivo_web_support INTERFACE -fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
target_link_options(kivo_web_support INTERFACE -fexceptions -mtail-call)
set(KIVO_PLATFORM_LIBRARIES kivo_web_support ZLIB::ZLIB)

# The page loads kivo-game.js, which fetches kivo-game.wasm; the data (resources, font)
# is packed apart by scripts/web.sh, so changing content needs no new link.
function(kivo_web_executable target)
  set(runtime ${PROJECT_SOURCE_DIR}/web/kivo_runtime.js)
  set(library ${PROJECT_SOURCE_DIR}/web/kivo_library.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${runtime} ${library}
    ${PROJECT_SOURCE_DIR}/web/sdl_library_functions.txt)
  target_link_options(${target} PRIVATE --pre-js ${runtime} --js-library ${library}
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','ccall']"
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    # SDL's audio calls these from its JavaScript; its context resumes at the first tap or key.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/sdl_library_functions.txt)
endfunction()
