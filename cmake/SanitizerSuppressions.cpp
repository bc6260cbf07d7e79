// Linked into every program of a sanitized build. Only what a third-party library does on its own belongs here.

/// The leak check finds the thread-local blocks of libraries loaded at run time by watching `__tls_get_addr`. Here that
/// record can hold a wild range, and the check then crashes as the program ends.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Fontconfig holds its patterns by offsets, which a leak check cannot follow, and SDL leaves D-Bus's globals behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

/// Pango finds fonts on threads of its own and hands them over under GLib's locks, which ThreadSanitizer cannot see.
/// Mesa's software rasteriser draws on threads of its own, and its fences are counted with atomics of its own.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libglib-2.0.so\n"
           "race:libfontconfig.so\n"
           "race:swrast_dri.so\n";
}
