/*
 * Parses a text with RapidJSON and lets a callback walk it through Json handles. Each handle holds
 * a pointer into the document, a name for messages and a pointer to one shared fault text. The
 * first failed check fills that text, and reading goes on with substitute values. The document and
 * the fault live inside findFault, so no handle may be kept after the callback returns.
 */
#include "ParserData/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"

namespace {

/// The parser overflows on a negative exponent of ten digits and then reads outside its table of powers.
bool hasEndlessExponent(std::string_view text) {
    constexpr std::size_t kUnsafeDigits = 10;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Quotes are tracked so that a text such as "e-1234567890" is not taken for a number.
        if (text[i] == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, or an escaped quote would seem to end the string.
            if (text[i] == '\\') ++i;
        } else if (text[i] == '-' && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E')) {
            const std::string_view next = text.substr(i + 1, kUnsafeDigits);
            // Leading zeros count too: 1e-0000000001 is refused, while nine digits pass.
            if (next.size() == kUnsafeDigits && next.find_first_not_of("0123456789") == next.npos)
                return true;
        }
    }
    return false;
}

/// What is wrong with the text; empty when it is JSON.
std::string parseInto(rapidjson::Document& document, std::string_view text) {
    if (hasEndlessExponent(text)) return "a number is out of range";
    // Iterative, so that no depth of nesting can exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
    if (!document.HasParseError()) return {};
    return engine::format("%s (at byte %zu)", rapidjson::GetParseError_En(document.GetParseError()),
                          document.GetErrorOffset());
}

}  // namespace

Json Json::operator[](const char* key) const {
    // The handle returned on a fault has no value, so a chain such as root["a"]["b"] runs on
    // without touching a null pointer, and the first fault stands.
    if (!require(value_ && value_->IsObject(), "is not an object")) return {nullptr, key, fault_};
    const auto member = value_->FindMember(key);
    return {member == value_->MemberEnd() ? nullptr : &member->value, key, fault_};
}

bool Json::isNull() const {
    return value_ && value_->IsNull();
}

bool Json::isInteger() const {
    return value_ && value_->IsInt();
}

bool Json::isText() const {
    return value_ && value_->IsString();
}

bool Json::isArray() const {
    return value_ && value_->IsArray();
}

int Json::integer(int low, int high) const {
    // The order matters: GetInt may run only once the value is known to be an int.
    const bool fits = require(isInteger(), "is not a whole number") &&
                      require(value_->GetInt() >= low && value_->GetInt() <= high, "is out of range");
    // A value out of range gives the lower bound: integer(0, 9) on 12 records a fault and returns
    // 0.
    return fits ? value_->GetInt() : low;
}

std::string Json::text() const {
    return require(isText(), "is not a text") ? value_->GetString() : "";
}

std::vector<Json> Json::elements() const {
    std::vector<Json> found;
    if (require(isArray(), "is not an array")) {
        // Elements take the array's name, so a fault in any entry of "list" is reported under
        // "list".
        for (const auto& element : value_->GetArray()) found.push_back({&element, name_, fault_});
    }
    return found;
}

std::vector<Json> Json::members() const {
    std::vector<Json> found;
    if (require(value_ && value_->IsObject(), "is not an object")) {
        for (const auto& member : value_->GetObject()) found.push_back({&member.value, name_, fault_});
    }
    return found;
}

void Json::allowOnly(const std::vector<std::string_view>& keys) const {
    if (!require(value_ && value_->IsObject(), "is not an object")) return;
    // Only the first of two members of one name is ever read, so the second would pass unchecked.
    std::unordered_set<std::string_view> seen;
    for (const auto& member : value_->GetObject()) {
        const std::string_view key(member.name.GetString(), member.name.GetStringLength());
        const Json place(&member.value, member.name.GetString(), fault_);
        // The place is named after the member, so the message points at the offending key. Only
        // known keys are tested for repetition.
        if (place.require(std::ranges::find(keys, key) != keys.end(), "is not a known key"))
            place.require(seen.insert(key).second, "is given twice");
    }
}

bool Json::require(bool holds, const char* problem) const {
    // Later faults are dropped, since they may only follow from the first. An absent value is
    // reported as missing, whatever problem was passed.
    if (!holds && fault_->empty())
        *fault_ = engine::format("\"%s\" %s", name_, exists() ? problem : "is missing");
    return holds;
}

bool Json::visit(std::string_view text, const std::function<void(Json)>& read, std::string_view source) {
    const std::string fault = findFault(text, read);
    if (fault.empty()) return true;
    if (source.empty()) {
        engine::log("Parse Err: %s", fault.c_str());
    } else {
        engine::log("Parse Err: %s in %.*s", fault.c_str(), static_cast<int>(source.size()), source.data());
    }
    return false;
}

std::string Json::findFault(std::string_view text, const std::function<void(Json)>& read) {
    rapidjson::Document document;
    std::string fault = parseInto(document, text);
    // The callback runs only on a text that parsed, and writes into the same fault text that is
    // returned.
    if (fault.empty()) read({&document, "root", &fault});
    return fault;
}
