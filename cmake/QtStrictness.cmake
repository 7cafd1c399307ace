# Qt's macros spelled out for every target: GLib's headers (GMime) use "signals" as a
# member name, which Qt's lower-case keywords would turn into an access specifier.
add_compile_definitions(QT_NO_KEYWORDS)

# A library whose own sources build with this spell out every text's encoding:
# no QString made from a bare char array or a QByteArray, nor the reverse.
function(tarnwell_explicit_text target)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                                               QT_NO_CAST_FROM_BYTEARRAY)
endfunction()
