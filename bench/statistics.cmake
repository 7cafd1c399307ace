# The statistics on a generated 1,000,000-line activity log: the engine alone, and from
# OK to the chart window shown offscreen; seconds and peak memory of each.
add_executable(tarnwell_bench_statistics ${CMAKE_CURRENT_SOURCE_DIR}/StatisticsBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/StatisticsLogData.cpp)
target_link_libraries(tarnwell_bench_statistics PRIVATE tarnwell_statistics_widgets)
