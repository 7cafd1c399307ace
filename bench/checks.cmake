# The domain lookup and spelling checks: overlapped lookups against serial ones,
# spelling judgements per second.
if(TARGET tarnwell_test_dns_servers)
  add_executable(tarnwell_bench_domain_lookup ${CMAKE_CURRENT_SOURCE_DIR}/DomainLookupBench.cpp)
  target_link_libraries(tarnwell_bench_domain_lookup PRIVATE tarnwell_classify tarnwell_test_dns_servers)
endif()
add_executable(tarnwell_bench_spelling ${CMAKE_CURRENT_SOURCE_DIR}/SpellingBench.cpp)
target_link_libraries(tarnwell_bench_spelling PRIVATE tarnwell_classify)
