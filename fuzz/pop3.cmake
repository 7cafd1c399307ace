# libFuzzer targets of the mail input: the POP3 reply reader, the header lookup, and
# the address split with encoded words.
tarnwell_fuzzer(tarnwell_fuzz_pop3_reply Pop3ReplyFuzzer.cpp tarnwell_pop3)
tarnwell_fuzzer(tarnwell_fuzz_header_field HeaderFieldFuzzer.cpp tarnwell_message)
tarnwell_fuzzer(tarnwell_fuzz_address AddressFuzzer.cpp tarnwell_message)
