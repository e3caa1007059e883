// Placeholder until the school list files are in: writes the class list only.

#include "data/SchoolListFiles.h"

#include "data/FileIo.h"

namespace velmora {

bool WriteClassList(const QString& programFolder, const std::vector<std::string>& classes)
{
    QByteArray bytes;
    for (const std::string& line : classes) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        bytes.append("\r\n");
    }
    return WriteFileAtomically(programFolder + kClassListFile, bytes);
}

} // namespace velmora
