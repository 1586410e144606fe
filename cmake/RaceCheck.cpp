// Linked into every program of a ThreadSanitizer build. Two libraries come from the system, built without the
// sanitizer, which therefore cannot see their own synchronisation: the HTTP server library that the local
// service uses, whose threads it reports as racing inside it, and SDL, which guards the pixel formats that
// surfaces decoded on different threads share with a spin lock of its own.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n"
           "race:libSDL2-2.0.so\n";
}
