# The effective-length table of the two-segment column, Tablmi121_2.txt:
# computed by a small finite-element buckling solver and kept in data/.
# Build the target stepped_table to write data/Tablmi121_2.txt again.
add_library(stepped_solver STATIC ${CMAKE_CURRENT_LIST_DIR}/wyboczenie_slupa.cpp)
target_include_directories(stepped_solver PUBLIC ${CMAKE_CURRENT_LIST_DIR})
add_executable(generate_stepped_table ${CMAKE_CURRENT_LIST_DIR}/generate.cpp)
target_link_libraries(generate_stepped_table PRIVATE stepped_solver)
set_target_properties(generate_stepped_table PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(stepped_table
  COMMAND $<TARGET_FILE:generate_stepped_table> ${PROJECT_SOURCE_DIR}/data/Tablmi121_2.txt
  DEPENDS generate_stepped_table
  COMMENT "Computing data/Tablmi121_2.txt")

if(QUORZEL_TESTS)
  # The shipped table is the generator's output.
  add_test(NAME stepped_table_matches_its_generator
           COMMAND $<TARGET_FILE:generate_stepped_table> --check ${PROJECT_SOURCE_DIR}/data/Tablmi121_2.txt)
  # Its solver's tests: tests/stepped.
endif()
