# The program that draws the README's pictures (docs/images) from the current game; the
# docs_images target (or scripts/docs-images) runs it into the source tree.
add_executable(featherstorm_docs_images ${FEATHERSTORM_DOCS_IMAGES_SOURCES})
target_include_directories(featherstorm_docs_images PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(featherstorm_docs_images PRIVATE featherstorm_lib GTest::gtest GTest::gmock GTest::gtest_main)
target_compile_definitions(featherstorm_docs_images PRIVATE
  FEATHERSTORM_BINARY="$<TARGET_FILE:featherstorm>")
add_dependencies(featherstorm_docs_images featherstorm)

add_custom_target(docs_images
  COMMAND ${CMAKE_COMMAND} -E env FEATHERSTORM_DOCS_IMAGES=${CMAKE_SOURCE_DIR}/docs/images
          $<TARGET_FILE:featherstorm_docs_images>
  DEPENDS featherstorm_docs_images
  COMMENT "Drawing docs/images"
  VERBATIM)
