find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d 2.4 REQUIRED CONFIG)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 REQUIRED CONFIG)
find_package(Fontconfig REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(Threads REQUIRED)
# The window, image, font, sound and HTTP libraries and zlib, which many runs never call
# (a prefs command, a headless run): the engine compiles against their headers; an
# executable with KIVO_LAZY_LIBRARIES set opens each at its first call instead of at its
# start (lazy_libraries/), every other one links them as usual. Such an executable also
# carries ICU itself, linked statically: loading and resolving ICU's shared libraries
# took a third of an empty program's start, and its C++ classes cannot be opened at a
# first call. Its 30 MB of data then sit in the executable's read-only pages, which are
# read only where a culture is looked up (with the data in its shared library, the
# loader would copy all of it into the executable at every start).
find_library(KIVO_ICU_I18N_ARCHIVE libicui18n.a)
find_library(KIVO_ICU_UC_ARCHIVE libicuuc.a)
find_library(KIVO_ICU_DATA_ARCHIVE libicudata.a)
if(KIVO_ICU_I18N_ARCHIVE AND KIVO_ICU_UC_ARCHIVE AND KIVO_ICU_DATA_ARCHIVE)
  set(kivo_carried_icu ${KIVO_ICU_I18N_ARCHIVE} ${KIVO_ICU_UC_ARCHIVE} ${KIVO_ICU_DATA_ARCHIVE} ${CMAKE_DL_LIBS})
else()
  set(kivo_carried_icu ICU::uc ICU::i18n)
endif()
add_library(kivo_media_libraries INTERFACE)
set(kivo_lazy "$<BOOL:$<TARGET_PROPERTY:KIVO_LAZY_LIBRARIES>>")
target_link_libraries(kivo_media_libraries INTERFACE
  "$<$<NOT:${kivo_lazy}>:SDL2::SDL2;SDL2_image::SDL2_image;SDL2_ttf::SDL2_ttf;SDL2_mixer::SDL2_mixer;CURL::libcurl;Fontconfig::Fontconfig;ICU::uc;ICU::i18n;ZLIB::ZLIB>"
  "$<${kivo_lazy}:kivo_lazy_libraries;${kivo_carried_icu}>")
set(KIVO_MEDIA_LIBRARIES kivo_media_libraries)
# What the desktop engine needs beyond the libraries both platforms share.
set(KIVO_PLATFORM_LIBRARIES Threads::Threads)
