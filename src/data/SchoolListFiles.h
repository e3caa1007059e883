#pragma once

// The school list files in the program folder: one Windows-1252 entry per line, CR LF.

#include <QString>
#include <string>
#include <vector>

namespace velmora {

inline const QString kClassListFile = QStringLiteral("Klassen.KLL");
inline const QString kTutorListFile = QStringLiteral("Tutoren.STL");
inline const QString kCompletedSubjectsFile = QStringLiteral("AbsFaecher.AFL");

// Writes the class list to programFolder + "Klassen.KLL"; false when it cannot be written.
bool WriteClassList(const QString& programFolder, const std::vector<std::string>& classes);

}  // namespace velmora
