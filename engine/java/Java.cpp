/*
 * Compares methods by name and hands calls to the back end; a call it leaves unanswered is logged
 * and gives an empty value.
 */
#include "engine/java/Java.h"

#include "engine/core/Log.h"

namespace engine {

bool JavaMethod::operator==(const JavaMethod& other) const {
    using Text = std::string_view;
    // Views compare characters, so equal names at different addresses match.
    return Text(name) == other.name && Text(descriptor) == other.descriptor &&
           Text(className) == other.className;
}

JavaValue Java::invoke(const JavaMethod& method, JavaArguments arguments) const {
    if (backend_) {
        if (std::optional<JavaValue> result = backend_->call(method, arguments)) return std::move(*result);
    }
    log("Can't not find static method %s", method.name);
    return {};
}

}  // namespace engine
