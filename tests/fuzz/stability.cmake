# The effective-length table of the stepped column, Tablmi121_2.txt.
quorzel_fuzz(fuzz_stepped_table SOURCES fuzz_stepped_table.cpp LIBS stability)
