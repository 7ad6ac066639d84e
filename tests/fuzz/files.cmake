# Readers of the beam tool's files, the choosers' catalogue rows and list
# fillers, hmsys.par, and the picture readers of the renderer and of the
# results window's preview.
quorzel_fuzz(fuzz_belkac SOURCES fuzz_belkac.cpp LIBS beam)
quorzel_fuzz(fuzz_vq_bel1 SOURCES fuzz_vq_bel1.cpp)
quorzel_fuzz(fuzz_built_up SOURCES fuzz_built_up.cpp LIBS choosers)
quorzel_fuzz(fuzz_hmsys_par SOURCES fuzz_hmsys_par.cpp LIBS drawing)
quorzel_fuzz(fuzz_obrazy SOURCES fuzz_obrazy.cpp ${PROJECT_SOURCE_DIR}/src/renderer/obrazy.cpp
             ${PROJECT_SOURCE_DIR}/src/app/report/strona_podgladu.cpp LIBS drawing Qt6::Gui)
target_include_directories(fuzz_obrazy PRIVATE ${PROJECT_SOURCE_DIR}/src/renderer)
