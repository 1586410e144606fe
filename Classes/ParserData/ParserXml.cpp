#include "ParserData/ParserXml.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

#include "Base/StringUtil.h"
#include "engine/core/Log.h"

namespace {

constexpr int kNoUser = -1;
// The parser recurses into nested elements, and the number of tags bounds their depth.
constexpr int kMostTags = 1000;

}  // namespace

int ParserXml::getUserId(std::string text) {
    if (std::ranges::count(text, '<') > kMostTags) {
        engine::log("Parse Err: too many tags");
        return kNoUser;
    }
    rapidxml::xml_document<> document;
    try {
        document.parse<rapidxml::parse_default>(text.data());
    } catch (const rapidxml::parse_error& error) {
        engine::log("Parse Err: %s", error.what());
        return kNoUser;
    }
    const auto* element = document.first_node();
    return element ? StringUtil::toInt(element->value()) : kNoUser;
}
