#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>

namespace engine {

/// The pair kerning of an OpenType GPOS table. FreeType reads only the older `kern` table, which modern
/// fonts no longer carry. A damaged table kerns wrongly or not at all, and is never read out of bounds.
class Kerning {
public:
    explicit Kerning(std::string table = {});

    /// What to add to the advance of `left`, in font units.
    int between(unsigned left, unsigned right) const;

private:
    using Offset = std::size_t;

    unsigned word(Offset at) const;
    /// Follows the 16-bit link stored `field` bytes into the record at `base`.
    Offset link(Offset base, Offset field) const { return base + word(base + field); }

    std::optional<Offset> findRange(Offset ranges, unsigned glyph) const;
    std::optional<unsigned> coverageIndex(Offset coverage, unsigned glyph) const;
    unsigned classOf(Offset classes, unsigned glyph) const;
    std::optional<int> adjustment(Offset pairs, unsigned left, unsigned right) const;

    std::string table_;
    std::set<Offset> lookups_;
};

}  // namespace engine
