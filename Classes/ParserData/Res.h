#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ParserData/ResIds.h"

/// Where a picture lies in the packed containers. A picture has one container and one offset.
struct DataResZip {
    std::vector<std::string> containers;
    std::string name;
    std::vector<int> offsets;
    /// 0: not packed, so the plain file at the picture's path is to be loaded.
    int size = 0;
    /// 1 or 2: the slice lacks that fixed header block.
    int headerType = 0;
};

enum class Language { Default, Vietnamese };

/// Turns picture, sound and text ids into asset paths and texts. An id outside its table gives the empty
/// text.
class Res {
public:
    static Res* getInstance();

    /// Loads the language's texts and the picture index.
    void initRes(Language language);
    Language language() const { return language_; }

    static std::string getImg(Pic id);
    /// `Pic::None` when no picture has exactly this path.
    static Pic findIdx(std::string_view path);
    static std::string getFullPathSound(Sfx id);
    static std::string getSound(Sfx id) { return getFullPathSound(id); }
    static std::string getString(Txt id);
    /// The text with its first "%d" replaced by `number`. Texts come from a file, so they never go to printf.
    static std::string getString(Txt id, int number);

    /// Null for a picture that the index does not reach.
    const DataResZip* pictureEntry(Pic id) const;

    void loadZipString();
    void loadZip() { loadZipFromBinary(); }
    void loadZipFromBinary();

    /// Each reads as many records as are sound.
    static std::vector<std::string> unpackTexts(std::string_view data);
    static std::vector<DataResZip> unpackPictureIndex(std::string_view data);
    /// Where the picture's bytes lie in its container, as offset and size; nothing for an entry without them.
    static std::optional<std::pair<std::size_t, std::size_t>> pictureSpan(const DataResZip& entry);
    /// The picture's file, from the bytes of its span; empty when they do not fit the entry.
    static std::string restorePicture(const DataResZip& entry, std::string bytes);
    /// The same, from the whole of its container.
    static std::string unpackPicture(const DataResZip& entry, std::string_view container);

private:
    Language language_ = Language::Default;
    /// `ResDefault::R_String` or `Res_vn::R_String`, whichever the language fills.
    std::vector<std::string>* texts_ = nullptr;
    std::vector<DataResZip> pictureIndex_;
};
