// Linked into every program of an AddressSanitizer build. The graphics driver keeps allocations in its own
// statics, which would read as leaks once it had been unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}

// When SDL finds no display, it does not shut down the D-Bus library that it has started.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
