#pragma once

#include "ParserData/Json.h"

/// Reads one object of a settings file. A member that is left out keeps its default, and one that nobody
/// has asked for by the time this goes out of scope is a fault, so that a misspelt key is noticed.
class SettingsFields {
public:
    explicit SettingsFields(const Json& object) : object_(object) {}
    SettingsFields(const SettingsFields&) = delete;
    SettingsFields& operator=(const SettingsFields&) = delete;
    ~SettingsFields() { object_.allowOnly(known_); }

    Json operator[](const char* key) {
        known_.emplace_back(key);
        return object_[key];
    }

    void read(const char* key, std::string& text) {
        if (const Json member = (*this)[key]; member.exists()) text = member.text();
    }

    void read(const char* key, int& number, int low = INT_MIN, int high = INT_MAX) {
        if (const Json member = (*this)[key]; member.exists()) number = member.integer(low, high);
    }

    template <class Value, class Reader>
    void readObject(const char* key, Value& value, Reader reader) {
        if (const Json member = (*this)[key]; member.exists()) value = reader(member);
    }

    template <class Value, class Reader>
    void readList(const char* key, std::vector<Value>& values, Reader reader) {
        if (const Json member = (*this)[key]; member.exists()) values = member.list(reader);
    }

private:
    Json object_;
    std::vector<std::string_view> known_;
};
