# libFuzzer target of the release notes' RTF reader. Seeds in corpus/rtf, control
# words in rtf.dict:
#   tarnwell_fuzz_rtf -dict=fuzz/rtf.dict -max_total_time=600 NEW_DIR fuzz/corpus/rtf
tarnwell_fuzzer(tarnwell_fuzz_rtf RtfFuzzer.cpp tarnwell_about)
