# The program that draws the README's pictures (docs/images) from the current game; the
# docs_images target (or scripts/docs-images) runs it into the source tree.
featherstorm_test_program(featherstorm_docs_images ${FEATHERSTORM_DOCS_IMAGES_SOURCES})

add_custom_target(docs_images
  COMMAND ${CMAKE_COMMAND} -E env FEATHERSTORM_DOCS_IMAGES=${CMAKE_SOURCE_DIR}/docs/images
          $<TARGET_FILE:featherstorm_docs_images>
  DEPENDS featherstorm_docs_images
  COMMENT "Drawing docs/images"
  VERBATIM)
