/*
 * Carries a static call into the JVM and its result back as a C++ value. A scope first gives the
 * thread an environment and a frame for local references; then the class is found through the
 * stored loader, the method looked up, the arguments converted and the JNI function chosen by the
 * descriptor. JNI allows few calls while an exception is pending, so exceptions are cleared
 * between the steps. A class or method that is not found gives no result, while a throw gives an
 * empty value.
 */
#include "engine/java/jni/JniBackend.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// The calling thread's environment, with a frame that frees every local reference made in it.
class CallScope {
public:
    explicit CallScope(JavaVM* vm) : vm_(vm) {
        constexpr int kLocalReferences = 32;
        void* env = nullptr;
        // A thread that is already attached gets its environment here and is left attached at the
        // end, so scopes can nest.
        if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED)
            attached_ = attach(&JavaVM::AttachCurrentThread, env);
        env_ = static_cast<JNIEnv*>(env);
        // A failed push leaves an exception pending and no frame. With the environment set to
        // null, the destructor pops nothing, yet still detaches a thread attached above.
        if (env_ && env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
            env_->ExceptionClear();
            env_ = nullptr;
        }
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope() {
        // The frame goes first, since the environment is no longer valid once the thread is
        // detached.
        if (env_) env_->PopLocalFrame(nullptr);
        if (attached_) vm_->DetachCurrentThread();
    }

    /// Null when the JVM cannot be entered.
    JNIEnv* env() const { return env_; }

private:
    /// Phones and desktop JDKs disagree about the type of the first parameter.
    template <class Env>
    bool attach(jint (JavaVM::*attachThread)(Env**, void*), void*& env) {
        Env* attached = nullptr;
        if ((vm_->*attachThread)(&attached, nullptr) != JNI_OK) return false;
        env = attached;
        return true;
    }

    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

bool clearException(JNIEnv* env) {
    const bool thrown = env->ExceptionCheck();
    if (thrown) env->ExceptionClear();
    return thrown;
}

/// Logs and clears what `method` has thrown, if anything.
bool reportException(JNIEnv* env, const JavaMethod& method) {
    if (!env->ExceptionCheck()) return false;
    const jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the lookups below, which may not run with an exception pending; the local
    // reference keeps the throwable alive.
    env->ExceptionClear();
    const jmethodID toString =
        env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    // `toString` may itself throw: that exception is cleared before the text is touched, and the
    // log then shows an empty reason.
    log("Java method %s threw %s", method.name, clearException(env) ? "" : fromJava(env, text).c_str());
    return true;
}

// Strings and arrays become local references that last until the caller's frame is popped. If one
// cannot be made, null is passed on and the exception stays pending for the caller to report.
jvalue toArgument(JNIEnv* env, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    if (const auto* fraction = std::get_if<float>(&value)) return {.f = *fraction};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = toJava(env, *text)};
    const auto* bytes = std::get_if<JavaBytes>(&value);
    if (!bytes) return {.l = nullptr};
    const auto size = static_cast<jsize>(bytes->size());
    const jbyteArray array = env->NewByteArray(size);
    if (array) env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes->data()));
    return {.l = array};
}

// Goes by the end of the descriptor: `(I)Z` ends in `)Z` and is called as boolean, while `(I)V`
// falls through to the void call. An exception is left pending for `call` to report.
JavaValue callFor(std::string_view descriptor, JNIEnv* env, jclass owner, jmethodID id,
                  const jvalue* arguments) {
    if (descriptor.ends_with(")Z")) return env->CallStaticBooleanMethodA(owner, id, arguments) != JNI_FALSE;
    if (descriptor.ends_with(")I")) return int{env->CallStaticIntMethodA(owner, id, arguments)};
    if (descriptor.ends_with(")Ljava/lang/String;")) {
        const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, id, arguments));
        return env->ExceptionCheck() ? std::string() : fromJava(env, text);
    }
    env->CallStaticVoidMethodA(owner, id, arguments);
    return {};
}

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, u'\0');
    // Copies the units out, so there is nothing to release. The length counts UTF-16 units: a
    // character outside the basic plane takes two.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return encodeUtf16(std::move(units));
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = decodeUtf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

JniBackend::JniBackend(JNIEnv* env, jclass appClass) {
    env->GetJavaVM(&vm_);
    // Needs `vm_`, so it comes after `GetJavaVM`; its frame frees the local references made below.
    const CallScope scope(vm_);
    const jmethodID getLoader =
        env->GetMethodID(env->GetObjectClass(appClass), "getClassLoader", "()Ljava/lang/ClassLoader;");
    const jobject loader = env->CallObjectMethod(appClass, getLoader);
    // `loader_` stays null here, which makes `findClass` fail and each later call come back
    // without a result.
    if (clearException(env) || !loader) return;
    // The local reference ends with the frame, so a global one is kept for calls from other
    // threads.
    loader_ = env->NewGlobalRef(loader);
    loadClass_ =
        env->GetMethodID(env->GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
}

JniBackend::~JniBackend() {
    const CallScope scope(vm_);
    if (scope.env() && loader_) scope.env()->DeleteGlobalRef(loader_);
}

std::optional<JavaValue> JniBackend::call(const JavaMethod& method, JavaArguments arguments) {
    const CallScope scope(vm_);
    JNIEnv* env = scope.env();
    const jclass owner = env ? findClass(env, method.className) : nullptr;
    if (!owner) return std::nullopt;
    const jmethodID id = env->GetStaticMethodID(owner, method.name, method.descriptor);
    // An unknown name or descriptor raises an exception in the JVM; it is cleared, and the empty
    // optional tells the caller that there is no such method.
    if (clearException(env)) return std::nullopt;

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(toArgument(env, argument));
        // Checked after each conversion, before the next one enters JNI again. The empty value,
        // unlike an empty optional, says that the method was found.
        if (reportException(env, method)) return JavaValue();
    }
    const JavaValue result = callFor(method.descriptor, env, owner, id, values.data());
    return reportException(env, method) ? JavaValue() : result;
}

jclass JniBackend::findClass(JNIEnv* env, std::string name) const {
    // `loadClass` takes dotted names, so `a/b/Class` is asked for as `a.b.Class`. The class comes
    // back as a local reference, good until the caller's scope ends.
    std::ranges::replace(name, '/', '.');
    const jstring dotted = toJava(env, name);
    if (clearException(env) || !loader_) return nullptr;
    const jobject found = env->CallObjectMethod(loader_, loadClass_, dotted);
    return clearException(env) ? nullptr : static_cast<jclass>(found);
}

}  // namespace engine
