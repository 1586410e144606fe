/*
 * Finds the kerning of glyph pairs directly in the bytes of a font's GPOS table, in font units.
 * The constructor collects the lookups behind the "kern" features; `between` then walks their
 * subtables and adds up what `adjustment` finds. All numbers are read through `word`, which gives
 * 0 past the end, so an empty table has no features and kerns nothing.
 */
#include "engine/text/Kerning.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kListFormat = 1;  // of coverages, class definitions and pair tables alike
constexpr unsigned kAdvanceField = 4;

/// A value record holds one word for each bit of its format.
std::size_t valueSize(unsigned format) {
    return 2 * static_cast<std::size_t>(std::popcount(format));
}

}  // namespace

Kerning::Kerning(std::string table) : table_(std::move(table)) {
    const Offset features = link(0, 6);
    const Offset lookups = link(0, 8);
    for (Offset i = 0; i < word(features); ++i) {
        // After a two-byte count, each record has a four-byte tag and a two-byte offset: record 2
        // starts at 14.
        const Offset record = 2 + 6 * i;
        // The size is tested first because `compare` throws when its start lies past the end.
        if (features + record > table_.size() || table_.compare(features + record, 4, "kern") != 0) continue;
        const Offset feature = link(features, record + 4);
        for (Offset j = 0; j < word(feature + 2); ++j)
            lookups_.insert(link(lookups, 2 + 2 * word(feature + 4 + 2 * j)));
    }
}

int Kerning::between(unsigned left, unsigned right) const {
    int total = 0;
    for (const Offset lookup : lookups_) {
        for (Offset i = 0; i < word(lookup + 4); ++i) {
            Offset pairs = link(lookup, 6 + 2 * i);
            unsigned type = word(lookup);
            // An extension only wraps another subtable: it names the real type and a 32-bit offset
            // from its own start, in two words. 1 and 2 give 65538.
            if (type == kExtensionLookup) {
                type = word(pairs + 2);
                pairs += word(pairs + 4) << 16 | word(pairs + 6);
            }
            // The first subtable that answers ends its lookup, even with 0; the amounts of
            // different lookups add up.
            if (const auto amount = type == kPairLookup ? adjustment(pairs, left, right) : std::nullopt) {
                total += *amount;
                break;
            }
        }
    }
    return total;
}

// Words are big-endian. The casts keep a byte above 127 from turning negative: 0x01 0x2C is 300.
unsigned Kerning::word(Offset at) const {
    if (at + 2 > table_.size()) return 0;
    return static_cast<std::uint8_t>(table_[at]) << 8 | static_cast<std::uint8_t>(table_[at + 1]);
}

// Each range is three words: first glyph, last glyph, both included, and a value whose meaning is
// the caller's.
std::optional<Kerning::Offset> Kerning::findRange(Offset ranges, unsigned glyph) const {
    for (Offset i = 0; i < word(ranges + 2); ++i) {
        const Offset range = ranges + 4 + 6 * i;
        if (glyph >= word(range) && glyph <= word(range + 2)) return range;
    }
    return std::nullopt;
}

std::optional<unsigned> Kerning::coverageIndex(Offset coverage, unsigned glyph) const {
    if (word(coverage) == kListFormat) {
        for (unsigned i = 0; i < word(coverage + 2); ++i) {
            if (word(coverage + 4 + 2 * i) == glyph) return i;
        }
    } else if (const auto range = findRange(coverage, glyph)) {
        // In a range from 10 to 20 whose value is 5, glyph 12 has the index 7.
        return word(*range + 4) + glyph - word(*range);
    }
    return std::nullopt;
}

unsigned Kerning::classOf(Offset classes, unsigned glyph) const {
    if (word(classes) == kListFormat) {
        const unsigned first = word(classes + 2);
        // The first test guards the subtraction, which would wrap round for a smaller glyph.
        // Glyphs not listed belong to class 0.
        const bool listed = glyph >= first && glyph - first < word(classes + 4);
        return listed ? word(classes + 6 + 2 * (glyph - first)) : 0;
    }
    const auto range = findRange(classes, glyph);
    return range ? word(*range + 4) : 0;
}

std::optional<int> Kerning::adjustment(Offset pairs, unsigned left, unsigned right) const {
    const auto covered = coverageIndex(link(pairs, 2), left);
    const unsigned format = word(pairs + 4);
    // Having no answer, unlike an answer of 0, lets `between` try the next subtable.
    if (!covered || (format & kAdvanceField) == 0) return std::nullopt;
    const Offset bothValues = valueSize(format) + valueSize(word(pairs + 6));
    const auto advanceAt = [&](Offset value) {
        // Skips the words of the lower format bits: none for format 4, one for format 5. The cast
        // restores the sign, so 0xFFCE is -50.
        return static_cast<std::int16_t>(word(value + valueSize(format & (kAdvanceField - 1))));
    };

    if (word(pairs) == kListFormat) {
        // One list for each covered left glyph; its records hold the right glyph and then the
        // values of both.
        const Offset partners = link(pairs, 10 + 2 * *covered);
        for (Offset i = 0; i < word(partners); ++i) {
            const Offset partner = partners + 2 + i * (2 + bothValues);
            if (word(partner) == right) return advanceAt(partner + 2);
        }
        return std::nullopt;
    }
    const Offset row = classOf(link(pairs, 8), left);
    const Offset column = classOf(link(pairs, 10), right);
    // A grid of records, row by row, with the count of right classes at 14. For row 2, column 3,
    // ten classes and two-byte records, the place is 16 + 23 * 2 = 62.
    return advanceAt(pairs + 16 + (row * word(pairs + 14) + column) * bothValues);
}

}  // namespace engine
