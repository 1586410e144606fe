#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of the scene's objects. One that no `Ref` holds is freed when the frame ends, never sooner, so
/// a plain pointer is always good for the rest of the frame. Game thread only.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    /// Frees every object that nothing holds. The engine calls it at the end of each frame.
    static void drainReleasePool();
    /// How many objects exist, for finding leaks.
    static std::size_t liveCount();

    /// How many `Ref`s hold it.
    int holderCount() const { return holders_; }

protected:
    RefCounted();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void retain() { ++holders_; }
    void release() {
        if (--holders_ == 0) enterPool();
    }
    void enterPool();
    std::weak_ptr<void> lifeToken();

    int holders_ = 0;
    bool inPool_ = false;
    std::shared_ptr<void> life_;
};

/// Makes an object that lives to the end of the frame, or for as long as something holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<RefCounted*>(object)->enterPool();
    return object;
}

/// Keeps an object alive. Converts to and from the plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) static_cast<RefCounted*>(object_)->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) static_cast<RefCounted*>(object_)->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Points at an object without keeping it alive, and reads as null once it has been freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) life_ = static_cast<RefCounted*>(object)->lifeToken();
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
