// Linked into every program of an AddressSanitizer build. The graphics driver keeps allocations in its own
// statics, which would read as leaks once it had been unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}
