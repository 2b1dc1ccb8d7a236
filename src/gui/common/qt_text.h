#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace velmorax {

// Conversions between the core's UTF-8 text and Qt's strings.
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string toStdString(const QString& text) {
    return text.toStdString();
}

} // namespace velmorax
