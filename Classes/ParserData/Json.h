#pragma once

#include <rapidjson/fwd.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A place in a JSON document that is being read by `parseJson`. Every read is checked: one that does not fit
/// gives a harmless value and condemns the whole document, so a reader is written as if nothing could go
/// wrong.
class Json {
public:
    /// The member may be missing; only reading it is then a fault. `key` must outlive the result.
    Json operator[](const char* key) const;

    bool exists() const { return value_ != nullptr; }
    bool isNull() const;
    bool isInteger() const;
    bool isText() const;
    bool isArray() const;

    int integer(int low = INT_MIN, int high = INT_MAX) const;
    /// A place in a list of `count` entries.
    int index(int count) const { return integer(0, count - 1); }
    float real() const { return static_cast<float>(integer()); }
    std::string text() const;

    /// For members that may be missing.
    int integerOr(int missing, int low = INT_MIN, int high = INT_MAX) const {
        return exists() ? integer(low, high) : missing;
    }
    std::string textOrEmpty() const { return exists() ? text() : std::string(); }

    std::vector<Json> elements() const;
    /// An object's values, in the document's order.
    std::vector<Json> members() const;

    /// Condemns an object with any other member, or with a member given twice, for files that people write by
    /// hand.
    void allowOnly(const std::vector<std::string_view>& keys) const;

    /// What `read` makes of each element of an array.
    template <class Read>
    auto list(Read read) const {
        std::vector<std::invoke_result_t<Read, Json>> records;
        for (const Json& element : elements()) records.push_back(read(element));
        return records;
    }

    /// Condemns the document unless `holds`, which it returns. `problem` continues a sentence: "is empty".
    bool require(bool holds, const char* problem) const;

    /// `parseJson` without the result: true when the text was JSON and `read` found no fault in it.
    static bool visit(std::string_view text, const std::function<void(Json)>& read,
                      std::string_view source = {});
    /// The same for a caller that reports the fault itself: the first one found, or the empty text.
    static std::string findFault(std::string_view text, const std::function<void(Json)>& read);

private:
    Json(const rapidjson::Value* value, const char* name, std::string* fault)
        : value_(value), name_(name), fault_(fault) {}

    const rapidjson::Value* value_;
    const char* name_;
    std::string* fault_;
};

/// What `read` makes of the document's root; nothing, and a "Parse Err" line with the first fault and the
/// `source` when it is given, when the text is not JSON or does not fit. `read` must only build its result:
/// it runs on to the end after a fault.
template <class Read>
auto parseJson(std::string_view text, std::string_view source, Read read) {
    std::optional<std::invoke_result_t<Read, Json>> result;
    if (!Json::visit(
            text, [&](Json root) { result = read(root); }, source))
        result.reset();
    return result;
}

template <class Read>
auto parseJson(std::string_view text, Read read) {
    return parseJson(text, {}, read);
}
