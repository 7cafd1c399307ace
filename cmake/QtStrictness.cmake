# Qt's macros spelled out for every target: GLib's headers (GMime) use "signals" as a
# member name, which Qt's lower-case keywords would turn into an access specifier.
add_compile_definitions(QT_NO_KEYWORDS)
