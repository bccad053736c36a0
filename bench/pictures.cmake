kalo_bench(bench_bild SOURCES ${CMAKE_CURRENT_LIST_DIR}/BildBench.cpp LIBS pictures)
