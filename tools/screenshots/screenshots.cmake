# The README's pictures, made by the program itself (run by hand through
# tools/screenshots.sh; not part of the default build).
add_executable(screenshots EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/screenshots.cpp)
target_link_libraries(screenshots PRIVATE quorzel_windows)
add_dependencies(screenshots program_data)
if(TARGET Ostrik)
  add_dependencies(screenshots Ostrik)
endif()
set_target_properties(screenshots PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
