# The engine builds on its own include path, which shows it platform/ and nothing of the
# game. Two compiles keep it so: an engine header builds there, a game header does not.
set(FEATHERSTORM_ENGINE_PROBES ${CMAKE_BINARY_DIR}/engine-probes)
file(WRITE ${FEATHERSTORM_ENGINE_PROBES}/EngineHeader.cpp "#include \"platform/core/Ref.h\"\n")
file(WRITE ${FEATHERSTORM_ENGINE_PROBES}/GameHeader.cpp
     "#include \"platform/core/Ref.h\"\n#include \"state/gameManager.h\"\n")
set(FEATHERSTORM_ENGINE_PROBE_FLAGS
    -std=c++20 -fsyntax-only "-I$<JOIN:$<TARGET_PROPERTY:featherstorm_engine,INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")

add_test(NAME EngineIncludePath.SeesTheEngineHeaders
         COMMAND ${CMAKE_CXX_COMPILER} ${FEATHERSTORM_ENGINE_PROBE_FLAGS} ${FEATHERSTORM_ENGINE_PROBES}/EngineHeader.cpp
         COMMAND_EXPAND_LISTS)
add_test(NAME EngineIncludePath.DoesNotSeeTheGameHeaders
         COMMAND ${CMAKE_CXX_COMPILER} ${FEATHERSTORM_ENGINE_PROBE_FLAGS} ${FEATHERSTORM_ENGINE_PROBES}/GameHeader.cpp
         COMMAND_EXPAND_LISTS)
set_tests_properties(EngineIncludePath.DoesNotSeeTheGameHeaders PROPERTIES
                     PASS_REGULAR_EXPRESSION "state/gameManager.h: No such file")
