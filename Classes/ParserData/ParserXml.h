#pragma once

#include <string>

class ParserXml {
public:
    /// The number in the document's first element; -1 when there is none, or the text is not XML.
    static int getUserId(std::string text);
};
