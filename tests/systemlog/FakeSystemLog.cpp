// Stands in for the phone's system log: liblog.so by name, writing each line to stderr with its priority.

#include <cstdio>

extern "C" [[gnu::visibility("default")]] int __android_log_write(int priority, const char* tag,
                                                                  const char* text) {
    return std::fprintf(stderr, "log %d %s: %s\n", priority, tag, text);
}
