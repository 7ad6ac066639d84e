# Readers of the report command language, the print job and Tlogo.cfg,
# and the page layout of the renderer on whatever the reader accepts.
quorzel_fuzz(fuzz_report SOURCES fuzz_report.cpp LIBS report_format)
quorzel_fuzz(fuzz_report_uklad SOURCES fuzz_report_uklad.cpp ${PROJECT_SOURCE_DIR}/src/renderer/uklad.cpp
             LIBS report_format)
target_include_directories(fuzz_report_uklad PRIVATE ${PROJECT_SOURCE_DIR}/src/renderer)
quorzel_fuzz(fuzz_job SOURCES fuzz_job.cpp LIBS report_format)
quorzel_fuzz(fuzz_tlogo SOURCES fuzz_tlogo.cpp LIBS report_format)
