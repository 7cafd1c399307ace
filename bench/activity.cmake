# Parsing a 1,000,000-line activity log: lines per second and peak memory.
add_executable(tarnwell_bench_log_parse ${CMAKE_CURRENT_SOURCE_DIR}/LogParseBench.cpp)
target_link_libraries(tarnwell_bench_log_parse PRIVATE tarnwell_activity)
