# Pictures the report loads by name (the bracket of the force table),
# drawn by code and written into the program folder by the build.
add_executable(write_pictures ${CMAKE_CURRENT_LIST_DIR}/write_pictures.cpp)
target_link_libraries(write_pictures PRIVATE drawing Qt6::Gui)
set_target_properties(write_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_command(OUTPUT ${QUORZEL_PROGRAM_DIR}/Nawias.bmp
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:write_pictures> ${QUORZEL_PROGRAM_DIR}
  DEPENDS write_pictures
  COMMENT "Drawing the report pictures into the program folder")
add_custom_target(program_pictures ALL DEPENDS ${QUORZEL_PROGRAM_DIR}/Nawias.bmp)
