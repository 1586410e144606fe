#include "ParserData/ParserXml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "Base/StringUtil.h"
#include "engine/core/Log.h"

namespace {

constexpr int kNoUser = -1;
// An answer with more tags than this is not one the service gives.
constexpr int kMostTags = 1000;
// Text as it stands: no CDATA, line ends and attribute spaces left alone.
constexpr unsigned kParseOptions =
    (pugi::parse_default & ~pugi::parse_cdata & ~pugi::parse_eol & ~pugi::parse_wconv_attribute);

}  // namespace

int ParserXml::getUserId(std::string text) {
    if (std::ranges::count(text, '<') > kMostTags) {
        engine::log("Parse Err: too many tags");
        return kNoUser;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        engine::log("Parse Err: %s", parsed.description());
        return kNoUser;
    }
    const pugi::xml_node element = document.document_element();
    return element ? StringUtil::toInt(element.child_value()) : kNoUser;
}
