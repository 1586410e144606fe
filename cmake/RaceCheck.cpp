// Linked into every program of a ThreadSanitizer build. The HTTP server library that the local service uses
// comes from the system, built without the sanitizer: it cannot see that library's own synchronisation, and
// reports the service's threads as racing inside it.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}
