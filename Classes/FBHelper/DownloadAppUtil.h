#pragma once

#include <string>

/// Remembers which promoted apps were installed, by their link schemes. A scheme is found only as a whole
/// entry, and one that holds "," or ";" is never listed.
class DownloadAppUtil {
public:
    static void addTolistAppDownload(const std::string& scheme);
    static bool checkAppDownload(const std::string& scheme);

    /// `state` is one decimal digit.
    static void addTolistAppStep1(const std::string& scheme, int state);
    static void removeAppStep1(const std::string& scheme);
    /// -1 for an app that is not listed, 0 for state 0, else 1.
    static int checkAppStep1(const std::string& scheme);
};
