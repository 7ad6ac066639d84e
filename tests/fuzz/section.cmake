# Catalogue readers: the index Katalog.WAL and the rows of the .WAL files.
quorzel_fuzz(fuzz_catalogue_index SOURCES fuzz_catalogue_index.cpp LIBS section)
quorzel_fuzz(fuzz_catalogue_rows SOURCES fuzz_catalogue_rows.cpp LIBS section)
