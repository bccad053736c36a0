kalo_bench(bench_kern_objekte SOURCES KernObjekteBench.cpp LIBS core)
