/// Linked into every program of a sanitized build. Only what a third-party library keeps for itself belongs here:
/// Fontconfig holds its patterns by offsets, which a leak check cannot follow, and SDL leaves D-Bus's globals behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
