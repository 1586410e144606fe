/*
 * Stateless helpers that read big-endian numbers, format times and amounts, and work out the
 * language and avatar addresses.
 */
#include "Base/Util.h"

#include "Base/StringUtil.h"
#include "FBHelper/ServiceSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Services.h"

using namespace engine;

namespace {

int readBigEndian(const void* bytes, int count) {
    std::uint32_t value = 0;
    // The unsigned read keeps bytes of 0x80 and above from turning negative. The bytes 01 02 give
    // 1 * 256 + 2 = 258.
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<const unsigned char*>(bytes)[i];
    return static_cast<int>(value);
}

}  // namespace

std::int64_t Util::systemCurrentMilisecond() {
    return engine::clock::nowMs();
}

int Util::byteToInt(const void* bytes) {
    return readBigEndian(bytes, 4);
}

int Util::byteToShort(const void* bytes) {
    // Two bytes are not sign-extended: FF FE gives 65534, not -2.
    return readBigEndian(bytes, 2);
}

std::string Util::convertTime(int seconds) {
    // Minutes do not roll over into hours, so 3725 seconds give "62:05".
    return format("%02d:%02d", seconds / 60, seconds % 60);
}

std::string Util::convertMoneyToString(long long amount) {
    if (amount < 1000) return std::to_string(std::max(amount, 0LL));
    // 1234567 recurses with 1234, then with 1, and each return appends three digits. The zero
    // padding keeps 1005 as "1.005". Negative amounts come out as "0".
    return convertMoneyToString(amount / 1000) + format(".%03lld", amount % 1000);
}

std::string Util::convertMoneyToString2(long long amount) {
    if (amount < 1000) return std::to_string(amount);
    const char* suffix = "KMBT";
    long long unit = 1000;
    // 1234567 / 1000 is still at least 1000, so the unit becomes a million and the suffix M. The
    // loop stops at T, the last suffix, so larger amounts just get more digits.
    for (; suffix[1] && amount / unit >= 1000; ++suffix) unit *= 1000;
    return format("%5.2f%c", static_cast<float>(amount) / static_cast<float>(unit), *suffix);
}

std::string Util::getLanguage() {
    return languageCode();
}

bool Util::isVn() {
    std::string code = getLanguage();
    StringUtil::lower(code);
    return code.find("vn") != std::string::npos || code.find("vi") != std::string::npos;
}

std::string Util::getUrlFBIcon(const std::string& userId) {
    return "https://" + serviceSettings().pictureHost + "/" + StringUtil::urlencode(userId) +
           "/picture?type=large&width=200&height=200";
}

std::string Util::getUrlAvatar(int avatar, LoginType login, const std::string& userId) {
    // Only a negative avatar with a social login gives a picture address. The other cases take the
    // one-argument overload, which returns an empty text.
    return avatar < 0 && login == LoginType::SocialNetwork ? getUrlFBIcon(userId) : getUrlAvatar(avatar);
}
