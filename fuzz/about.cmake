# libFuzzer target of the release notes' RTF reader; the reader is compiled in so
# that it is instrumented. Seeds in corpus/rtf, control words in rtf.dict:
#   tarnwell_fuzz_rtf -dict=fuzz/rtf.dict -max_total_time=600 NEW_DIR fuzz/corpus/rtf
add_executable(tarnwell_fuzz_rtf ${CMAKE_CURRENT_SOURCE_DIR}/RtfFuzzer.cpp
  ${CMAKE_SOURCE_DIR}/src/about/CodePage.cpp
  ${CMAKE_SOURCE_DIR}/src/about/RtfReader.cpp
  ${CMAKE_SOURCE_DIR}/src/about/WebLinks.cpp)
target_compile_options(tarnwell_fuzz_rtf PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(tarnwell_fuzz_rtf PRIVATE -fsanitize=fuzzer,address,undefined)
target_include_directories(tarnwell_fuzz_rtf PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(tarnwell_fuzz_rtf PRIVATE Qt6::Gui)
