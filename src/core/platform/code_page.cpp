/*
 * Converts text between the program's internal UTF-8 and the code page of text files, which is
 * Windows-1252 on Windows and UTF-8 elsewhere. Each conversion splits its input into code points,
 * through nextCodePoint for UTF-8 or byte by byte for Windows-1252. It then writes them out with
 * appendUtf8 or toWindows1252. Malformed UTF-8 becomes U+FFFD instead of failing, and isValidUtf8
 * and codePageOfBytes rely on that to recognise a Windows file on a UTF-8 system.
 */
#include "core/platform/code_page.h"

#include <array>
#include <cstdint>

namespace velmorax {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

// Encodes one code point in 1 to 4 bytes chosen by its range; for example 0xE9 is below 0x800 and
// becomes 0xC3 0xA9 (0xC0 | 3, then 0x80 | 0x29).
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one code point at position i and advances i; malformed input gives U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    // The lead byte is consumed even when the sequence turns out malformed, so the callers' loops
    // always move forward; a bad continuation byte is left in place and read as the next lead.
    const auto lead = static_cast<std::uint8_t>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        c = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < length; ++k) {
        if (i >= text.size() || (static_cast<std::uint8_t>(text[i]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        c = (c << 6) | (static_cast<std::uint8_t>(text[i++]) & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogates; for example 0xC0 0x80 decodes
    // to 0, below the two-byte smallest 0x80, and gives U+FFFD.
    static constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[static_cast<std::size_t>(length)] || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF)) {
        return kReplacement;
    }
    return c;
}

char toWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    // Code points 0x80 to 0x9F and those above 0xFF are searched in the table, and a match at
    // index k is the byte 0x80 + k; a code point not found becomes '?'.
    for (std::size_t k = 0; k < kWindows1252High.size(); ++k) {
        if (kWindows1252High[k] != 0 && kWindows1252High[k] == c) {
            return static_cast<char>(0x80 + k);
        }
    }
    return '?';
}

} // namespace

CodePage systemCodePage() {
#ifdef _WIN32
    return CodePage::Windows1252;
#else
    return CodePage::Utf8;
#endif
}

std::string encodeText(std::string_view utf8, CodePage codePage) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        if (codePage == CodePage::Windows1252) {
            out += toWindows1252(c);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string decodeText(std::string_view bytes, CodePage codePage) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (codePage == CodePage::Windows1252) {
            const auto byte = static_cast<std::uint8_t>(bytes[i++]);
            char32_t c = byte;
            // Only 0x80 to 0x9F differ from Latin-1, so every other byte is its own code point;
            // the five undefined bytes become U+FFFD.
            if (byte >= 0x80 && byte < 0xA0) {
                c = kWindows1252High[byte - 0x80] != 0 ? kWindows1252High[byte - 0x80]
                                                       : kReplacement;
            }
            appendUtf8(out, c);
        } else {
            appendUtf8(out, nextCodePoint(bytes, i));
        }
    }
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t start = i;
        // U+FFFD written out in the text is fine; one that stands for malformed bytes is not.
        if (nextCodePoint(bytes, i) == kReplacement &&
            bytes.substr(start, i - start) != "\xEF\xBF\xBD") {
            return false;
        }
    }
    return true;
}

CodePage codePageOfBytes(std::string_view bytes) {
    const CodePage system = systemCodePage();
    return system == CodePage::Utf8 && !isValidUtf8(bytes) ? CodePage::Windows1252 : system;
}

} // namespace velmorax
