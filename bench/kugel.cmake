kalo_bench(bench_kugel SOURCES ${CMAKE_CURRENT_LIST_DIR}/KugelBench.cpp LIBS pictures)
