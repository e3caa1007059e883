/*
 * Reads and writes the one-entry-per-line list files and supplies the built-in completed-subjects
 * list. The path reader returns Missing for an absent file; otherwise it opens the file and passes
 * the device to the device reader. The device reader caps the size and splits the bytes into
 * lines. Writing joins the entries with CR LF and goes through the atomic file writer, and
 * WriteClassList only adds the class list's file name to the folder.
 */
#include "storage/SchoolListFiles.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "data/Cp1252.h"
#include "storage/FileIo.h"

namespace velmora {

std::vector<std::string> DefaultCompletedSubjects()
{
    // The literals are UTF-8 in the source and are converted on every call, so the returned
    // entries use the files' Windows-1252 encoding.
    static const char* const kDefaults[] = {
        "   - - -",
        "Astronomie",
        "Biologie",
        "Chemie",
        "Arbeit-Wirtschaft-Technik",
        "Darstellendes Spiel",
        "evangelische Religion",
        "Geografie",
        "Informatik",
        "katholische Religion",
        "Kunst und Gestaltung",
        "Musik",
        "Philosophie",
        "Philosophieren mit Kindern",
        "Physik",
        "Sozialkunde",
        "Sport",
        "Weltkunde",
        "Wirtschaft",
    };
    std::vector<std::string> subjects;
    for (const char* subject : kDefaults)
        subjects.push_back(cp1252::fromUtf8(subject));
    return subjects;
}

// Each CR, LF or CR LF pair ends one line. The loop stops once start reaches the size, so a final
// break adds no empty entry. For example, "A\r\nB\n" gives "A" and "B", while "A\n\nB" gives "A",
// "" and "B".
std::vector<std::string> SplitListLines(const QByteArray& bytes)
{
    std::vector<std::string> lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.emplace_back(bytes.constData() + start, static_cast<std::size_t>(end - start));
        // A CR directly followed by LF is consumed as one break; the end + 1 < size test keeps a
        // CR in the last byte from reading past the end.
        if (end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

ListRead ReadListFile(QIODevice& device)
{
    ListRead result;
    if (device.size() > kListFileMaxSize) {
        result.status = ListReadStatus::TooLarge;
        return result;
    }
    // Reading one byte past the limit makes data beyond the limit appear as an oversized read
    // rather than a cut-off list.
    const QByteArray bytes = device.read(kListFileMaxSize + 1);
    // A short read means the device delivered less than it reported, which is treated as
    // unreadable.
    if (bytes.size() < device.size()) {
        result.status = ListReadStatus::Unreadable;
        return result;
    }
    if (bytes.size() > kListFileMaxSize) {
        result.status = ListReadStatus::TooLarge;
        return result;
    }
    result.status = ListReadStatus::Loaded;
    // An empty file is Loaded with no entries, unlike a missing file.
    result.entries = SplitListLines(bytes);
    return result;
}

ListRead ReadListFile(const QString& path)
{
    ListRead result;
    // The default status is Missing, so an absent file returns with no entries.
    if (!QFileInfo::exists(path))
        return result;
    QFile file(path);
    if (!OpenRegularFileForReading(file)) {
        result.status = ListReadStatus::Unreadable;
        return result;
    }
    return ReadListFile(file);
}

QByteArray ListFileBytes(const std::vector<std::string>& entries)
{
    QByteArray bytes;
    for (const std::string& entry : entries) {
        // Even the last entry gets CR LF. An entry that itself holds CR or LF would read back as
        // several entries.
        bytes.append(entry.data(), static_cast<qsizetype>(entry.size()));
        bytes.append("\r\n");
    }
    return bytes;
}

bool WriteListFile(const QString& path, const std::vector<std::string>& entries, QString* errorString)
{
    return WriteFileAtomically(path, ListFileBytes(entries), errorString);
}

bool WriteClassList(const QString& programFolder, const std::vector<std::string>& classes,
                    QString* errorString)
{
    // The folder and file name are joined with no separator, so programFolder must already end in
    // one.
    return WriteListFile(programFolder + kClassListFile, classes, errorString);
}

}  // namespace velmora
