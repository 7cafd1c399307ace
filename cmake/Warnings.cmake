# Warnings and sanitizers for every target of the project.
add_compile_options(-Wall -Wextra)
if(TARNWELL_STRICT_WARNINGS)
  add_compile_options(-Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor
                      -Woverloaded-virtual)
endif()
if(TARNWELL_WERROR)
  add_compile_options(-Werror)
endif()
if(TARNWELL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TARNWELL_FUZZ)
  # The libraries the fuzzers link are instrumented too; only the fuzzers get libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
