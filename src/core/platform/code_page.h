#pragma once

#include <string>
#include <string_view>

namespace velmorax {

// The code page that text files are stored in. Inside the program text is UTF-8.
enum class CodePage {
    Utf8,        // Linux and other POSIX systems
    Windows1252, // the ANSI code page of a German Windows
};

// The code page of this system's text files.
CodePage systemCodePage();

// Converts UTF-8 into the code page. Characters the code page cannot hold become '?'.
std::string encodeText(std::string_view utf8, CodePage codePage = systemCodePage());

// Converts text in the code page into UTF-8. Malformed UTF-8 bytes become U+FFFD.
std::string decodeText(std::string_view bytes, CodePage codePage = systemCodePage());

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// The code page a file's bytes were most likely written in: the system's, unless that is UTF-8
// and the bytes are not (a file from a Windows system), which makes it Windows-1252.
CodePage codePageOfBytes(std::string_view bytes);

} // namespace velmorax
