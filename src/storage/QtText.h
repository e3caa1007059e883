#pragma once

// Record texts (Windows-1252 bytes) to and from QString, for the edges: ui, printing, CLI.

#include <QString>
#include <string>
#include <string_view>

#include "data/Cp1252.h"

namespace velmora {

inline QString toQString(std::string_view windows1252)
{
    return QString::fromStdString(cp1252::toUtf8(windows1252));
}

inline std::string fromQString(const QString& text)
{
    return cp1252::fromUtf8(text.toStdString());
}

}  // namespace velmora
