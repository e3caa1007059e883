/*
 * Reads and writes the school's three names as "Key=Value" text lines, going through a table that
 * maps each key to a SchoolIdentity member and a length cap. The path reader checks that the file
 * exists and opens it, then hands the device to the device reader. The device reader bounds the
 * size, parses into a copy and commits that copy only at the end. Writing builds the lines in
 * table order and passes them to the atomic file writer. SetSchoolIdentity flattens and cuts the
 * names the same way reading and writing do.
 */
#include "storage/SchoolIdentityFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>

#include "storage/FileIo.h"

namespace velmora {

namespace {

// One row per stored name: the key text in the file, a pointer to the SchoolIdentity member it
// fills, and the most bytes kept.
struct IdentityKey {
    const char* key;
    std::string SchoolIdentity::*value;
    std::size_t length;
};

// The row order is the order the lines are written in. Reading accepts keys in any order, and a
// key given twice keeps its later value because each match overwrites.
const IdentityKey kKeys[] = {
    {"Zeugnisname", &SchoolIdentity::Zeugnisname, SchoolIdentity::kCertificateNameLength},
    {"NameReserve", &SchoolIdentity::NameReserve, SchoolIdentity::kReserveNameLength},
    {"Kurzname", &SchoolIdentity::Kurzname, SchoolIdentity::kShortNameLength},
};

// CR and LF become blanks so a value can never break the one-line-per-key format, and the result
// is then cut to `length` bytes. For example, "Ober\nschule" with length 8 gives "Ober sch".
std::string singleLine(std::string value, std::size_t length)
{
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    if (value.size() > length)
        value.resize(length);
    return value;
}

}  // namespace

SchoolIdentityReadStatus ReadSchoolIdentity(const QString& path, SchoolIdentity& identity)
{
    if (!QFileInfo::exists(path))
        return SchoolIdentityReadStatus::Missing;
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return SchoolIdentityReadStatus::Unreadable;
    return ReadSchoolIdentity(file, identity);
}

SchoolIdentityReadStatus ReadSchoolIdentity(QIODevice& device, SchoolIdentity& identity)
{
    // A device that reports more than the limit is refused before anything is read.
    if (device.size() > kSchoolIdentityMaxFileSize)
        return SchoolIdentityReadStatus::Damaged;
    // Asking for one byte past the limit lets data beyond the limit show up as an oversized read
    // instead of being silently cut.
    const QByteArray bytes = device.read(kSchoolIdentityMaxFileSize + 1);
    // Fewer bytes than size() promised means the read stopped early, so this counts as unreadable
    // rather than damaged.
    if (bytes.size() < device.size())
        return SchoolIdentityReadStatus::Unreadable;
    if (bytes.size() > kSchoolIdentityMaxFileSize)
        return SchoolIdentityReadStatus::Damaged;

    // Parsing starts from the caller's values, so keys missing from the file keep their current
    // values, and a damaged line returns before `identity` is touched.
    SchoolIdentity read = identity;
    // A trailing LF leaves an empty last piece after the split, which the empty-line check skips.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Only the first '=' separates key and value; any later '=' belongs to the value.
        const qsizetype separator = line.indexOf('=');
        if (separator < 0)
            return SchoolIdentityReadStatus::Damaged;
        const QByteArray key = line.left(separator);
        // A key that matches no row, including the empty key of a line such as "=x", is skipped
        // without error.
        for (const IdentityKey& entry : kKeys) {
            if (key == entry.key)
                read.*entry.value = singleLine(line.mid(separator + 1).toStdString(), entry.length);
        }
    }
    identity = read;
    return SchoolIdentityReadStatus::Loaded;
}

QByteArray SchoolIdentityBytes(const SchoolIdentity& identity)
{
    QByteArray bytes;
    for (const IdentityKey& entry : kKeys) {
        // The value is flattened and cut again on writing, so a value set directly on the struct
        // cannot produce an extra line or an overlong field.
        const std::string value = singleLine(identity.*entry.value, entry.length);
        bytes += entry.key;
        bytes += '=';
        bytes += QByteArray(value.data(), static_cast<qsizetype>(value.size()));
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteSchoolIdentity(const QString& path, const SchoolIdentity& identity, QString* errorString)
{
    return WriteFileAtomically(path, SchoolIdentityBytes(identity), errorString);
}

void SetSchoolIdentity(SchoolIdentity& identity, const std::string& certificateName,
                       const std::string& reserveName, const std::string& shortName)
{
    identity.Zeugnisname = singleLine(certificateName, SchoolIdentity::kCertificateNameLength);
    identity.NameReserve = singleLine(reserveName, SchoolIdentity::kReserveNameLength);
    identity.Kurzname = singleLine(shortName, SchoolIdentity::kShortNameLength);
}

}  // namespace velmora
