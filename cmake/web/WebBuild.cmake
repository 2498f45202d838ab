# The game for the browser, built by emcmake from the same sources as the desktop game: the
# engine with its SDL backend, the game, and a few web-only files under
# src/platform/backend/web (the browser's frame loop, its file system, its links). No tests,
# benchmarks or tools: those run on the desktop build. scripts/web drives this build; the
# libraries come from the prefix it builds (FEATHERSTORM_WEB_PREFIX).
set(FEATHERSTORM_WEB_PREFIX "" CACHE PATH "Where scripts/web-deps installed SDL2, its libraries and Box2D")
list(PREPEND CMAKE_PREFIX_PATH ${FEATHERSTORM_WEB_PREFIX})
list(PREPEND CMAKE_FIND_ROOT_PATH ${FEATHERSTORM_WEB_PREFIX})
# Emscripten's own system folder has package files of its SDL2 port, which would download it:
# the libraries built from Debian's sources are named outright.
foreach(package SDL2 SDL2_mixer SDL2_ttf SDL2_image box2d)
  set(${package}_DIR ${FEATHERSTORM_WEB_PREFIX}/lib/cmake/${package} CACHE PATH "" FORCE)
endforeach()
# With the cache folder moved, what was found in the old one is looked for again.
if(NOT FEATHERSTORM_WEB_PREFIX STREQUAL FEATHERSTORM_WEB_PREFIX_SEEN)
  foreach(found FREETYPE_INCLUDE_DIR_ft2build FREETYPE_INCLUDE_DIR_freetype2 FREETYPE_LIBRARY_RELEASE
                FREETYPE_LIBRARY_DEBUG FREETYPE_LIBRARY)
    unset(${found} CACHE)
  endforeach()
  set(FEATHERSTORM_WEB_PREFIX_SEEN ${FEATHERSTORM_WEB_PREFIX} CACHE INTERNAL "")
endif()

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image reads and writes PNG with its own code here (stb_image and miniz), yet its
# package file still asks for libpng; an empty stand-in answers it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(Freetype REQUIRED)

# Exceptions are thrown and caught as on the desktop (a save file that cannot be written).
add_compile_options(-fexceptions)
# Clang, the compiler here, warns of a few things that the desktop compiler accepts.
add_compile_options(-Wno-potentially-evaluated-expression -Wno-unused-private-field -Wno-unused-lambda-capture)
# The timed sequences are coroutines; this C++ library has them under their older name.
# A sequence that ends hands over straight to the one awaiting it: a tail call, which every
# browser of the last few years runs (WebAssembly's tail-call feature).
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine -mtail-call)
add_link_options(-mtail-call)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_link_options(-fexceptions)

featherstorm_libraries(
  box2d::box2d SDL2_mixer::SDL2_mixer-static SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
  SDL2::SDL2-static Freetype::Freetype)

# One page, its JavaScript and its WebAssembly: site/index.html, index.js, index.wasm.
set(FEATHERSTORM_WEB_PAGE ${CMAKE_SOURCE_DIR}/web)
set(FEATHERSTORM_FONTS /usr/share/fonts/truetype/dejavu)
add_executable(featherstorm src/app/main.cpp)
target_link_libraries(featherstorm PRIVATE featherstorm_lib)
set_target_properties(featherstorm PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
  LINK_DEPENDS "${FEATHERSTORM_WEB_PAGE}/shell.html;${FEATHERSTORM_WEB_PAGE}/page.js")
target_link_options(featherstorm PRIVATE
  "SHELL:--shell-file ${FEATHERSTORM_WEB_PAGE}/shell.html"
  "SHELL:--pre-js ${FEATHERSTORM_WEB_PAGE}/page.js"
  # The game reads the same DejaVu fonts as on the desktop, from the same paths.
  "SHELL:--embed-file ${FEATHERSTORM_FONTS}/DejaVuSans.ttf@${FEATHERSTORM_FONTS}/DejaVuSans.ttf"
  "SHELL:--embed-file ${FEATHERSTORM_FONTS}/DejaVuSans-Bold.ttf@${FEATHERSTORM_FONTS}/DejaVuSans-Bold.ttf"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
  # What the page calls (the test's questions, the page going out of sight), and two that the
  # C library's socket calls (reached from the network check) need at hand.
  "-sEXPORTED_FUNCTIONS=['_main','_featherstorm_page_hidden','_featherstorm_report','_featherstorm_button','_featherstorm_stick','_htons','_ntohs']"
  # SDL's sound and timers call into these parts of Emscripten's own JavaScript.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${FEATHERSTORM_WEB_PAGE}/sdl-needs.json")
