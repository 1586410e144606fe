#pragma once

#include <jni.h>

#include <string_view>

#include "engine/java/Java.h"

namespace engine {

/// Makes the calls in a real JVM. A thread that Java does not know is attached for the length of its call.
class JniBackend : public JavaBackend {
public:
    /// Classes are found through the loader of `appClass`: a thread started by native code would otherwise
    /// see only the system's.
    JniBackend(JNIEnv* env, jclass appClass);
    JniBackend(const JniBackend&) = delete;
    JniBackend& operator=(const JniBackend&) = delete;
    ~JniBackend() override;

    std::optional<JavaValue> call(const JavaMethod& method, JavaArguments arguments) override;

private:
    jclass findClass(JNIEnv* env, std::string name) const;

    JavaVM* vm_ = nullptr;
    jobject loader_ = nullptr;
    jmethodID loadClass_ = nullptr;
};

// JNI's own "UTF" is not UTF-8 for characters outside the basic plane, so texts cross as UTF-16. What is
// malformed becomes the replacement character.

/// A null string gives the empty text.
std::string fromJava(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, std::string_view text);

}  // namespace engine
