#pragma once

// The school list files in the program folder: one Windows-1252 entry per line, CR LF.

#include <QIODevice>
#include <QString>
#include <string>
#include <vector>

namespace velmora {

inline const QString kClassListFile = QStringLiteral("Klassen.KLL");
inline const QString kTutorListFile = QStringLiteral("Tutoren.STL");
inline const QString kCompletedSubjectsFile = QStringLiteral("AbsFaecher.AFL");

// Lists are a few hundred bytes; a larger file is not a list.
inline constexpr qint64 kListFileMaxSize = 1 << 20;

// The entry of a list that has no file yet ("???").
inline const std::string kUnknownListEntry = "???";

// The completed-subjects list without a file (Windows-1252).
std::vector<std::string> DefaultCompletedSubjects();

enum class ListReadStatus { Missing, Loaded, Unreadable, TooLarge };

struct ListRead {
    ListReadStatus status = ListReadStatus::Missing;
    std::vector<std::string> entries;  // whole lines in file order (Loaded only)
};

// Lines may end in CR LF, LF or CR; a line break at the end of the file ends the last line.
ListRead ReadListFile(const QString& path);
// The list in `device` (open for reading); Missing is the path version's alone.
ListRead ReadListFile(QIODevice& device);
std::vector<std::string> SplitListLines(const QByteArray& bytes);

// Every entry followed by CR LF.
QByteArray ListFileBytes(const std::vector<std::string>& entries);
bool WriteListFile(const QString& path, const std::vector<std::string>& entries,
                   QString* errorString = nullptr);

// Writes the class list to programFolder + "Klassen.KLL"; false with the reason when it cannot be
// written.
bool WriteClassList(const QString& programFolder, const std::vector<std::string>& classes,
                    QString* errorString = nullptr);

}  // namespace velmora
