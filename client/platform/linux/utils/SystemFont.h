#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace VeyGame {

// A font as this platform reaches it: the tags of its tables, in the font's order, and their bytes.
class FontTableSource {
public:
    virtual ~FontTableSource() {}
    virtual std::vector<std::uint32_t> GetTableTags() const = 0;
    // False when the table cannot be copied.
    virtual bool CopyTable(std::uint32_t tag, std::vector<std::uint8_t>& bytes) const = 0;
    // The table's length in bytes (0 when it cannot be had), and the table copied into out, which
    // holds length bytes; false when it cannot be copied. A font rebuilt from its tables is then
    // written in place, without a second copy of each table. By default through CopyTable.
    virtual std::size_t TableLength(std::uint32_t tag) const;
    virtual bool CopyTableTo(std::uint32_t tag, std::uint8_t* out, std::size_t length) const;
};

// A font object of this platform: a FreeType face over a font file.
class FreeTypeFontSource : public FontTableSource {
public:
    // Opens face 0 of the file; IsOpen tells whether that worked.
    explicit FreeTypeFontSource(const std::string& path);
    ~FreeTypeFontSource() override;
    FreeTypeFontSource(const FreeTypeFontSource&) = delete;
    FreeTypeFontSource& operator=(const FreeTypeFontSource&) = delete;

    bool IsOpen() const { return mFace != nullptr; }
    std::vector<std::uint32_t> GetTableTags() const override;
    bool CopyTable(std::uint32_t tag, std::vector<std::uint8_t>& bytes) const override;
    std::size_t TableLength(std::uint32_t tag) const override;
    bool CopyTableTo(std::uint32_t tag, std::uint8_t* out, std::size_t length) const override;

private:
    void* mLibrary = nullptr;  // FT_Library, owned
    void* mFace = nullptr;     // FT_Face, owned
};

// Rebuilds a complete sfnt font file from a font's tables.
class SystemFont {
public:
    // The font file of font (null gives false and nothing). Tables keep the font's order, each
    // padded to 4 bytes; "OTTO" when there is a "CFF " table, else version 0x00010000.
    static bool FontDataForFont(const FontTableSource* font, std::vector<std::uint8_t>& data);
    // The same into a string, as files are written from one.
    static bool FontDataForFont(const FontTableSource* font, std::string& data);
    // Sum of the bytes as big-endian 32-bit words, the last one zero-padded.
    static std::uint32_t TableChecksum(const std::uint8_t* bytes, std::size_t length);
};

}  // namespace VeyGame
