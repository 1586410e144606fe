/*
 * Looks up texts, pictures and sounds by id and unpacks the data files behind them. initRes picks
 * the language and its text table, then has the table filled from a packed file; until then
 * getString gives empty texts. PackCursor does the bounds checking for both unpackers, which stop
 * at the first damaged entry and keep those before it. Pictures are cut from a container by the
 * offset and size in their index entry, and then get their first bytes back.
 */
#include "ParserData/Res.h"

#include <cstdint>
#include <iterator>

#include "ParserData/ResDefault.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"

using namespace std::string_view_literals;

namespace {

constexpr char kDefaultTexts[] = "datar/dats126723.dat";
constexpr char kVietnameseTexts[] = "datar/datsvn126723.dat";
constexpr char kPictureIndex[] = "datar/dat1534689.dat";
constexpr std::size_t kTextFileLead = 4;
constexpr std::size_t kLongestText = 9999;

// The asset build blanks the first bytes of each packed picture; these put them back.
constexpr auto kPngHeader = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr auto kJpegHeader = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0\xFF\xDB"sv;
// The headers contain zero bytes, which the sv suffix keeps; made from a plain pointer they would
// end at the first zero. The sizes are checked because restorePicture overwrites exactly that many
// bytes.
static_assert(kPngHeader.size() == 16 && kJpegHeader.size() == 22);

// An unknown type gives an empty header, with which restorePicture leaves the bytes as they are.
std::string_view headerOfType(int type) {
    if (type == 1) return kPngHeader;
    return type == 2 ? kJpegHeader : ""sv;
}

/// Walks through packed data. Reading past the end gives empty fields and sets `overran`.
class PackCursor {
public:
    // Keeps a view and no copy, so the data must outlive the cursor.
    explicit PackCursor(std::string_view data) : rest_(data) {}

    bool overran() const { return overran_; }
    std::size_t remaining() const { return rest_.size(); }

    // A request past the end returns what is left and sets the flag for good, so callers can read
    // several fields and check `overran` once.
    std::string_view bytes(std::size_t count) {
        overran_ |= count > rest_.size();
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    /// Big-endian.
    std::uint32_t number(std::size_t width) {
        std::uint32_t value = 0;
        // The bytes 0x01 0x02 give 258. After an overrun the number is made from the bytes that
        // were left, so it means nothing until `overran` has been checked.
        for (const unsigned char byte : bytes(width)) value = value << 8 | byte;
        return value;
    }

    /// A 16-bit length, then that many bytes from which `key` was subtracted.
    std::string scrambled(std::uint32_t key) {
        std::string text(bytes(number(2)));
        // The sum is cut back to one byte, so it wraps: 250 with key 10 gives 4.
        for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) + key);
        return text;
    }

private:
    std::string_view rest_;
    bool overran_ = false;
};

template <class Table, class Id>
const typename Table::value_type* entryOf(const Table& table, Id id) {
    // A negative id turns into a huge index, so the single comparison below refuses it along with
    // ids past the end.
    const auto index = static_cast<std::size_t>(id);
    return index < table.size() ? &table[index] : nullptr;
}

template <class Table, class Id>
std::string textOf(const Table& table, Id id) {
    const auto* entry = entryOf(table, id);
    return entry ? std::string(*entry) : std::string();
}

}  // namespace

Res* Res::getInstance() {
    return &engine::perRun<Res>();
}

// language_ and texts_ must be set before loadZipString, which uses the first to choose the file
// and the second as the place to store its texts.
void Res::initRes(Language language) {
    language_ = language;
    texts_ = language == Language::Vietnamese ? &Res_vn::R_String() : &ResDefault::R_String();
    loadZipString();
    loadZip();
}

std::string Res::getImg(Pic id) {
    return textOf(ResDefault::R_Img, id);
}

Pic Res::findIdx(std::string_view path) {
    const auto& paths = ResDefault::R_Img;
    const auto found = std::ranges::find(paths, path);
    // An empty path is refused whatever the table holds, so it cannot match an empty entry. The
    // position in the table is the id.
    return path.empty() || found == paths.end() ? Pic::None
                                                : static_cast<Pic>(std::distance(paths.begin(), found));
}

std::string Res::getFullPathSound(Sfx id) {
    return textOf(ResDefault::R_Sound, id);
}

std::string Res::getString(Txt id) {
    const std::vector<std::string>* texts = getInstance()->texts_;
    // The pointer is null until initRes or loadZipString has run.
    return texts ? textOf(*texts, id) : std::string();
}

std::string Res::getString(Txt id, int number) {
    std::string text = getString(id);
    const std::size_t place = text.find("%d");
    // Replaces the first %d only: "Level %d" with 7 gives "Level 7". A text without one is
    // returned unchanged.
    return place == std::string::npos ? text : text.replace(place, 2, std::to_string(number));
}

const DataResZip* Res::pictureEntry(Pic id) const {
    return entryOf(pictureIndex_, id);
}

void Res::loadZipString() {
    // The assignment below replaces the whole shared table that texts_ points to, so its built-in
    // texts are gone afterwards.
    if (!texts_) texts_ = &ResDefault::R_String();
    *texts_ = unpackTexts(
        engine::files().read(language_ == Language::Vietnamese ? kVietnameseTexts : kDefaultTexts));
}

void Res::loadZipFromBinary() {
    pictureIndex_ = unpackPictureIndex(engine::files().read(kPictureIndex));
}

std::vector<std::string> Res::unpackTexts(std::string_view data) {
    PackCursor cursor(data);
    cursor.bytes(kTextFileLead);
    // One key serves all texts of the file, while the picture index has a key in each record.
    const std::uint32_t key = cursor.number(1);

    std::vector<std::string> texts;
    while (texts.size() < kTextCount) {
        const std::string text = cursor.scrambled(key);
        // Checked before storing, so a text cut off by the end of the data is dropped. A text's
        // position is its id, which is why reading stops here instead of skipping the entry.
        if (cursor.overran() || text.size() > kLongestText) break;
        // Cuts at the first zero byte; without one, find gives npos and the whole text is kept.
        texts.push_back(text.substr(0, text.find('\0')));
    }
    return texts;
}

std::vector<DataResZip> Res::unpackPictureIndex(std::string_view data) {
    std::vector<DataResZip> index;
    while (index.size() < kPictureCount) {
        // A new cursor for each record makes the bytes consumed count from the record's start,
        // including the two of the length itself.
        PackCursor cursor(data);
        const std::size_t recordLength = cursor.number(2);
        const std::uint32_t key = cursor.number(1);
        DataResZip entry;
        entry.headerType = static_cast<int>(cursor.number(1));
        entry.name = cursor.scrambled(key);
        entry.containers = {cursor.scrambled(key)};
        // Values above 2,147,483,647 turn negative in the conversion, and pictureSpan refuses
        // them.
        entry.offsets = {static_cast<int>(cursor.number(4))};
        entry.size = static_cast<int>(cursor.number(4));

        // A length that does not cover the record's own fields leads to no next record.
        if (cursor.overran() || recordLength < data.size() - cursor.remaining()) break;
        index.push_back(std::move(entry));
        // The length may point past the end, and remove_prefix must not. The data is then empty
        // and the next round stops on `overran`.
        data.remove_prefix(std::min(recordLength, data.size()));
    }
    return index;
}

std::optional<std::pair<std::size_t, std::size_t>> Res::pictureSpan(const DataResZip& entry) {
    if (entry.containers.empty() || entry.offsets.empty() || entry.offsets[0] < 0 || entry.size < 0)
        return {};
    return std::pair(static_cast<std::size_t>(entry.offsets[0]), static_cast<std::size_t>(entry.size));
}

// Overwrites the blanked bytes in place, so the size does not change. Anything but exactly the
// indexed number of bytes gives an empty string, as does a picture shorter than its header.
std::string Res::restorePicture(const DataResZip& entry, std::string bytes) {
    const std::string_view header = headerOfType(entry.headerType);
    const auto span = pictureSpan(entry);
    if (!span || bytes.size() != span->second || bytes.size() < header.size()) return {};
    return bytes.replace(0, header.size(), header);
}

std::string Res::unpackPicture(const DataResZip& entry, std::string_view container) {
    const auto span = pictureSpan(entry);
    // Compares the size with what is left after the offset, which cannot overflow as a sum could:
    // in a container of 100 bytes, offset 90 leaves 10, so a size of 20 is refused.
    if (!span || span->first > container.size() || span->second > container.size() - span->first) return {};
    return restorePicture(entry, std::string(container.substr(span->first, span->second)));
}
