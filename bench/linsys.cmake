kalo_bench(bench_linsys SOURCES ${CMAKE_CURRENT_LIST_DIR}/LgsBench.cpp LIBS linsys)
