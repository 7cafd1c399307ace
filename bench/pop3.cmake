# Listing benchmark of the POP3 client against the loopback test dovecot, beside
# Python's poplib. Needs the test servers, so only when the tests are built.
if(TARGET tarnwell_test_pop3_servers)
  add_executable(tarnwell_bench_pop3_listing
    ${CMAKE_CURRENT_SOURCE_DIR}/Pop3ListingBench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/BenchMessages.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/DelayProxy.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/DelayProxy.h)
  target_link_libraries(tarnwell_bench_pop3_listing PRIVATE tarnwell_pop3 tarnwell_test_pop3_servers Qt6::Network)
endif()
# Peak memory of a listing (hostile headers and an ordinary large mailbox).
if(TARGET tarnwell_test_pop3_servers)
  add_executable(tarnwell_bench_pop3_memory ${CMAKE_CURRENT_SOURCE_DIR}/Pop3MemoryBench.cpp)
  target_link_libraries(tarnwell_bench_pop3_memory PRIVATE tarnwell_pop3 tarnwell_test_pop3_servers)
endif()
# Deleting 1,000 of 2,000 messages, with and without the recycle bin, beside the
# listing alone; and the stress run of deletions interleaved with another session.
if(TARGET tarnwell_test_pop3_servers)
  add_executable(tarnwell_bench_deletion
    ${CMAKE_CURRENT_SOURCE_DIR}/DeletionBench.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/BenchMessages.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/DelayProxy.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/DelayProxy.h)
  target_link_libraries(tarnwell_bench_deletion PRIVATE tarnwell_mail tarnwell_recyclebin tarnwell_pop3
                        tarnwell_test_pop3_servers Qt6::Network)
  add_executable(tarnwell_stress_deletion ${CMAKE_CURRENT_SOURCE_DIR}/DeletionStress.cpp)
  target_link_libraries(tarnwell_stress_deletion PRIVATE tarnwell_pop3 tarnwell_test_deletion_interleaving)
endif()
