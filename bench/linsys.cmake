# The solver and the inverse, each beside FLINT's on the same systems. FLINT (Debian's libflint-dev)
# is linked into this program only.
find_path(FLINT_INCLUDE_DIR flint/fmpq_mat.h REQUIRED)
find_library(FLINT_LIBRARY flint REQUIRED)
kalo_bench(bench_linsys SOURCES ${CMAKE_CURRENT_LIST_DIR}/LgsBench.cpp LIBS linsys ${FLINT_LIBRARY})
target_include_directories(bench_linsys PRIVATE ${FLINT_INCLUDE_DIR})
