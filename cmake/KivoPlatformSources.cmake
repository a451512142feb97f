# Sources that only one platform builds: where the browser needs another way to do a thing
# (the frame loop, HTTP, fonts, URLs and programs, the culture, the data folder's files,
# the analytics trails), each side has a file of its own behind the same declaration; what
# only the hosting page asks of the program (the safe area, the run's summary) is the
# browser's alone. kivo_library leaves out the other side's files.
set(kivo_desktop_only_sources
  engine/app/desktop_main_loop.cpp
  engine/os/data_files.cpp
  engine/os/icu_culture.cpp
  engine/os/icu_locale.cpp
  engine/os/spawn.cpp
  engine/os/system_url_opener.cpp
  engine/os/web_request_module.cpp
  engine/render/system_font.cpp
  platform/analytics/trail_storage.cpp
  device/stubs/web_gl_service.cpp)
set(kivo_web_only_sources
  engine/app/web_main_loop.cpp
  engine/os/browser_culture.cpp
  engine/os/browser_spawn.cpp
  engine/os/idbfs_data_files.cpp
  engine/os/web_url_opener.cpp
  engine/os/web_request_fetch.cpp
  engine/render/bundled_font.cpp
  engine/render/page_safe_area.cpp
  platform/analytics/browser_trail_storage.cpp
  device/stubs/web_gl_service_page.cpp
  game/cli/page_summary.cpp)

if(KIVO_WEB)
  set(KIVO_OTHER_PLATFORM_SOURCES ${kivo_desktop_only_sources})
else()
  set(KIVO_OTHER_PLATFORM_SOURCES ${kivo_web_only_sources})
endif()
list(TRANSFORM KIVO_OTHER_PLATFORM_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
