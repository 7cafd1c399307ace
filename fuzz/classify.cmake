# libFuzzer targets of the rule files: the grid file reader and the INI reader.
tarnwell_fuzzer(tarnwell_fuzz_grid_file GridFileFuzzer.cpp tarnwell_classify_rules)
tarnwell_fuzzer(tarnwell_fuzz_ini IniFuzzer.cpp tarnwell_classify_rules)
