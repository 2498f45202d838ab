# Rewrites the pictures under docs/images (the sprite sheet and a test frame) from the
# current art: cmake --build <build> --target docs_images
add_custom_target(docs_images
  COMMAND ${CMAKE_COMMAND} -E env FEATHERSTORM_DOCS_IMAGES=${CMAKE_SOURCE_DIR}/docs/images
          $<TARGET_FILE:featherstorm_tests> --gtest_filter=DocsImages.*
  DEPENDS featherstorm_tests
  COMMENT "Drawing docs/images"
  VERBATIM)
