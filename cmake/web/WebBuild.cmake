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
foreach(package SDL2 SDL2_ttf SDL2_image box2d)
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
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image reads and writes PNG with its own code here (stb_image and miniz), yet its
# package file still asks for libpng; an empty stand-in answers it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(Freetype REQUIRED)

# Built for size: the page downloads the game before it can start. Across the whole program
# at link time (LTO), so that what inlining and dead-code removal can do across files is
# done. The physics library, where most of a busy frame goes, keeps its speed build.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Oz -flto -DNDEBUG")

# Exceptions are thrown and caught as on the desktop (a save file that cannot be written), with
# WebAssembly's own instructions for them, which every browser of the last few years runs:
# Emscripten's older way runs each call that may throw through a JavaScript wrapper, thousands
# of them before the first frame. The page's frames take over from main by an exception of the
# browser's own, which now runs the destructors of main's locals on its way out: what the
# frames go on using lives past main (app/RunParts.h).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Clang, the compiler here, warns of a few things that the desktop compiler accepts.
add_compile_options(-Wno-potentially-evaluated-expression -Wno-unused-private-field -Wno-unused-lambda-capture)
# The timed sequences are coroutines (platform/core/Coroutine.h), under their older name here.
# A sequence that ends hands over straight to the one awaiting it: a tail call, which every
# browser of the last few years runs (WebAssembly's tail-call feature).
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine -mtail-call)
add_link_options(-mtail-call)
# Only those hand-overs are tail calls. This compiler frees the stack copy of an argument passed
# by value (a colour, a point) before the function it tail-calls has read it, so an ordinary
# call in tail position stays a call: a splash painted from a colour passed on came out in
# another colour.
add_compile_options(-fno-optimize-sibling-calls)

featherstorm_libraries(
  box2d::box2d SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
  SDL2::SDL2-static Freetype::Freetype)

# The fonts the page carries: Debian's DejaVu Sans cut down to the characters the game draws
# (see web/font-characters.py), without hinting, which its small sizes on a phone's dense
# screen do not need. They take the same paths as on the desktop, so the game finds them there.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(FEATHERSTORM_PYFTSUBSET pyftsubset REQUIRED)  # Debian's fonttools
set(FEATHERSTORM_FONTS /usr/share/fonts/truetype/dejavu)
set(font_characters ${CMAKE_BINARY_DIR}/fonts/characters.txt)
file(GLOB_RECURSE game_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(OUTPUT ${font_characters}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/font-characters.py ${CMAKE_SOURCE_DIR}/src ${font_characters}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/font-characters.py ${game_texts}
  COMMENT "Listing the characters the game draws")
set(font_links "")
set(subset_fonts "")
foreach(font DejaVuSans DejaVuSans-Bold)
  set(cut ${CMAKE_BINARY_DIR}/fonts/${font}.ttf)
  add_custom_command(OUTPUT ${cut}
    COMMAND ${FEATHERSTORM_PYFTSUBSET} ${FEATHERSTORM_FONTS}/${font}.ttf
            --text-file=${font_characters} --no-hinting --output-file=${cut}
    DEPENDS ${font_characters} ${FEATHERSTORM_FONTS}/${font}.ttf
    COMMENT "Cutting ${font} down to the game's characters")
  list(APPEND subset_fonts ${cut})
  list(APPEND font_links "SHELL:--embed-file ${cut}@${FEATHERSTORM_FONTS}/${font}.ttf")
endforeach()
add_custom_target(featherstorm_fonts DEPENDS ${subset_fonts})

# The game's icon, painted by its own art code at build time: a small tool built for Node.js
# (which reads its WebAssembly from the disk, not through fetch).
set(icon_sizes 192 512)
add_executable(featherstorm_icons web/icons/IconTool.cpp)
target_link_libraries(featherstorm_icons PRIVATE featherstorm_lib)
set_target_properties(featherstorm_icons PROPERTIES OUTPUT_NAME icon-tool SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/icon-tool)
target_link_options(featherstorm_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
set(icons_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_pictures "")
foreach(size ${icon_sizes})
  list(APPEND icon_pictures ${icons_dir}/icon-${size}.rgba)
endforeach()
find_program(FEATHERSTORM_NODE NAMES node nodejs REQUIRED)
add_custom_command(OUTPUT ${icon_pictures}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icons_dir}
  COMMAND ${FEATHERSTORM_NODE} --no-experimental-fetch $<TARGET_FILE:featherstorm_icons> ${icons_dir} ${icon_sizes}
  DEPENDS featherstorm_icons
  COMMENT "Painting the game's icon")
add_custom_target(featherstorm_icon_pictures DEPENDS ${icon_pictures})

# One page, its JavaScript and its WebAssembly: site/index.html, index.js, index.wasm; then
# web/site.py adds the icons, the manifest, the service worker and the compressed copies.
set(FEATHERSTORM_WEB_PAGE ${CMAKE_SOURCE_DIR}/web)
add_executable(featherstorm src/app/main.cpp)
target_link_libraries(featherstorm PRIVATE featherstorm_lib)
add_dependencies(featherstorm featherstorm_fonts featherstorm_icon_pictures)
set(site_inputs shell.html page.js sw.js site.py manifest.json)
list(TRANSFORM site_inputs PREPEND ${FEATHERSTORM_WEB_PAGE}/)
set_target_properties(featherstorm PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
  LINK_DEPENDS "${site_inputs};${subset_fonts};${icon_pictures}")
add_custom_command(TARGET featherstorm POST_BUILD
  COMMAND ${Python3_EXECUTABLE} ${FEATHERSTORM_WEB_PAGE}/site.py ${CMAKE_BINARY_DIR}/site ${icons_dir} ${FEATHERSTORM_WEB_PAGE}
  COMMENT "Adding the icons, the manifest, the service worker and the compressed copies")
target_link_options(featherstorm PRIVATE
  -Oz -flto
  "SHELL:--shell-file ${FEATHERSTORM_WEB_PAGE}/shell.html"
  "SHELL:--pre-js ${FEATHERSTORM_WEB_PAGE}/page.js"
  ${font_links}
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  # SDL's renderer draws with WebGL 1 alone: no extension is turned on, by the game or the page
  # (each costs the page a task of up to tens of milliseconds).
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
  # What the page calls (the test's questions, the page going out of sight), and two that the
  # C library's socket calls (reached from the network check) need at hand.
  "-sEXPORTED_FUNCTIONS=['_main','_featherstorm_page_hidden','_featherstorm_start_sound','_featherstorm_report','_featherstorm_button','_featherstorm_stick','_featherstorm_object','_featherstorm_watch_press','_htons','_ntohs']"
  # SDL's sound and timers call into these parts of Emscripten's own JavaScript.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${FEATHERSTORM_WEB_PAGE}/sdl-needs.json")
