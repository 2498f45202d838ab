# The save file's independent peers, small C# programs on Mono's BinaryFormatter built into
# the build folder: SavePeer for the interop tests, SaveBenchPeer for the save benchmark.
find_program(FEATHERSTORM_MCS mcs)
find_program(FEATHERSTORM_MONO mono)

set(FEATHERSTORM_PEER_DIR ${CMAKE_BINARY_DIR}/save-peer)
set(FEATHERSTORM_PEER_LIBRARY ${FEATHERSTORM_PEER_DIR}/featherstorm.dll)
set(FEATHERSTORM_PEER ${FEATHERSTORM_PEER_DIR}/SavePeer.exe)
set(FEATHERSTORM_BENCH_PEER ${FEATHERSTORM_PEER_DIR}/SaveBenchPeer.exe)

if(FEATHERSTORM_MCS AND FEATHERSTORM_MONO)
  # The classes go into a library named like the game's own, version 0.0.0.0.
  add_custom_command(
    OUTPUT ${FEATHERSTORM_PEER_LIBRARY} ${FEATHERSTORM_PEER} ${FEATHERSTORM_BENCH_PEER}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FEATHERSTORM_PEER_DIR}
    COMMAND ${FEATHERSTORM_MCS} -nologo -warnaserror -target:library -out:${FEATHERSTORM_PEER_LIBRARY}
            ${CMAKE_SOURCE_DIR}/tests/interop/SaveClasses.cs
    COMMAND ${FEATHERSTORM_MCS} -nologo -warnaserror -out:${FEATHERSTORM_PEER} -r:${FEATHERSTORM_PEER_LIBRARY}
            ${CMAKE_SOURCE_DIR}/tests/interop/SavePeer.cs
    COMMAND ${FEATHERSTORM_MCS} -nologo -warnaserror -optimize+ -out:${FEATHERSTORM_BENCH_PEER} -r:${FEATHERSTORM_PEER_LIBRARY}
            ${CMAKE_SOURCE_DIR}/bench/SaveBenchPeer.cs
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/interop/SaveClasses.cs ${CMAKE_SOURCE_DIR}/tests/interop/SavePeer.cs
            ${CMAKE_SOURCE_DIR}/bench/SaveBenchPeer.cs
    COMMENT "Building the BinaryFormatter save peers"
    VERBATIM)
  add_custom_target(featherstorm_save_peer ALL DEPENDS ${FEATHERSTORM_PEER} ${FEATHERSTORM_BENCH_PEER})
  set(FEATHERSTORM_PEER_DEFINITIONS FEATHERSTORM_SAVE_PEER="${FEATHERSTORM_PEER}"
      FEATHERSTORM_SAVE_BENCH_PEER="${FEATHERSTORM_BENCH_PEER}" FEATHERSTORM_MONO="${FEATHERSTORM_MONO}")
else()
  message(WARNING "mcs or mono not found: the save interop tests will fail (install mono-mcs and mono-runtime)")
  set(FEATHERSTORM_PEER_DEFINITIONS FEATHERSTORM_SAVE_PEER="" FEATHERSTORM_SAVE_BENCH_PEER="" FEATHERSTORM_MONO="")
endif()

foreach(target featherstorm_tests featherstorm_bench)
  if(TARGET ${target})
    target_compile_definitions(${target} PRIVATE ${FEATHERSTORM_PEER_DEFINITIONS})
    if(TARGET featherstorm_save_peer)
      add_dependencies(${target} featherstorm_save_peer)
    endif()
  endif()
endforeach()
