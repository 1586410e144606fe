#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A static method, as JNI names it: `{"a/b/Class", "name", "(I)Z"}`.
struct JavaMethod {
    const char* className;
    const char* name;
    const char* descriptor;

    bool operator==(const JavaMethod& other) const;
};

using JavaBytes = std::vector<std::uint8_t>;
/// An argument or a result; texts are UTF-8. The first kind is the result of a void method.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaBytes>;
using JavaArguments = std::span<const JavaValue>;

/// Whoever answers the calls: a real JVM, or something that stands in for the app's Java layer.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;

    /// Nothing when there is no such method. Any thread.
    virtual std::optional<JavaValue> call(const JavaMethod& method, JavaArguments arguments) = 0;
};

/// Calls static Java methods. One that is missing or throws is logged and gives false, 0 or the empty
/// text. Any thread.
class Java {
public:
    /// Without a back end no method is found.
    explicit Java(std::shared_ptr<JavaBackend> backend) : backend_(std::move(backend)) {}

    JavaValue invoke(const JavaMethod& method, JavaArguments arguments) const;

    /// `Result` is void, bool, int or std::string.
    template <class Result = void>
    Result call(const JavaMethod& method, std::initializer_list<JavaValue> arguments = {}) const {
        [[maybe_unused]] const JavaValue result = invoke(method, {arguments.begin(), arguments.size()});
        if constexpr (!std::is_void_v<Result>) {
            const Result* value = std::get_if<Result>(&result);
            return value ? *value : Result{};
        }
    }

private:
    std::shared_ptr<JavaBackend> backend_;
};

/// The bridge of the running engine.
Java& java();

}  // namespace engine
