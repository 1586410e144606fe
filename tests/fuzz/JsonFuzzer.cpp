// Every reader of configuration and records takes the same bytes, and must either read them or refuse them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ParserData/Json.h"
#include "ParserData/Readers.h"
#include "support/SampleConfig.h"

namespace {

template <auto read>
void readWith(std::string_view text) {
    (void)read(text);
}

const auto kSkills = readers::skills(sample::kSkills).value();
const auto kBullets = readers::bullets(sample::kBullets).value();

void readLook(std::string_view text) {
    (void)readers::look(text, kSkills, kBullets);
}

constexpr void (*kReaders[])(std::string_view) = {
    readWith<readers::hero>,
    readWith<readers::boss>,
    readWith<readers::level>,
    readWith<readers::battleItems>,
    readWith<readers::skills>,
    readWith<readers::bullets>,
    readLook,
    readWith<readers::dailyGifts>,
    readWith<readers::onlineGifts>,
    readWith<readers::wheelPrizes>,
    readWith<readers::mapPositions>,
    readWith<readers::achievements>,
    readWith<readers::missions>,
    readWith<readers::botUsers>,
    readWith<readers::recordedOpponents>,
    readWith<readers::ranking>,
    readWith<readers::scores>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto read : kReaders) read(text);
    return 0;
}
