/*
 * Text helpers that make strings safe to write into files the game executes. They blank control
 * bytes, cut UTF-8 text by characters, split "//", quote-proof values, and find command lines that
 * are too long once encoded.
 */
#include "core/console/game_text.h"

#include "core/platform/code_page.h"

#include <algorithm>
#include <cstdint>

namespace velmorax {

namespace {

// Bytes of 0x80 and above are compared unsigned, so UTF-8 bytes never count as controls.
bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// A UTF-8 continuation byte belongs to the character before it.
bool startsCharacter(char c) {
    return (static_cast<std::uint8_t>(c) & 0xC0) != 0x80;
}

} // namespace

std::string blankControls(std::string_view text) {
    std::string out(text);
    std::replace_if(out.begin(), out.end(), isControl, ' ');
    return out;
}

std::string firstCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The post-increment cuts before the start byte of character maxCharacters+1: with max 2,
        // "aéb" gives "aé"; with max 0, any text gives "".
        if (startsCharacter(text[i]) && characters++ == maxCharacters) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

std::string breakComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Each slash that follows a slash gets a blank before it, so "///" becomes "/ / /".
        if (c == '/' && !out.empty() && out.back() == '/') {
            out += ' ';
        }
        out += c;
    }
    return out;
}

std::string quoteSafe(std::string_view text, std::size_t maxCharacters) {
    // Every replacement swaps one byte for one byte, so the character limit set here still holds
    // afterwards.
    std::string out = blankControls(firstCharacters(text, maxCharacters));
    std::replace(out.begin(), out.end(), '"', '\'');
    std::replace(out.begin(), out.end(), ';', ',');
    return out;
}

std::optional<std::size_t> firstOverlongLine(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Multi-byte characters count with every byte, as the console counts them.
        if (lines[i].size() > kMaxConsoleLine && encodeText(lines[i]).size() > kMaxConsoleLine) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace velmorax
