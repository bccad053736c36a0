# Saving and loading a full data file, as the user waits on them.
if(TARGET mainwindow)
  kalo_bench(bench_datendatei SOURCES ${CMAKE_CURRENT_LIST_DIR}/DatendateiBench.cpp LIBS mainwindow)
  target_include_directories(bench_datendatei PRIVATE ${CMAKE_SOURCE_DIR}/tests/mainwindow)
endif()
