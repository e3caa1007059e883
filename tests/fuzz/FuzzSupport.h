#pragma once

// What the fuzz harnesses share: the input as bytes, a session with the built-in support data
// and a Ui that answers nothing, so that a harness drives the program's own start-up and
// import steps without a person.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "commands/port/HeadlessUi.h"
#include "commands/session/Session.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"

namespace velmora::fuzz {

inline QByteArray InputBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Messages are dropped, questions answered "Nein", file dialogs cancelled.
using SilentUi = HeadlessUi;

// A session as a fresh installation starts it, with its support files in `programFolder`
// (ending in '/').
inline Session BuiltInSession(const QString& programFolder)
{
    Session session;
    session.programFolder = programFolder;
    session.database.dataFolder = programFolder;
    SetDefaultProgramSettings(session.programSettings);
    SetDefaultSchoolSettings(session.schoolSettings);
    SetDefaultAbiturDefinitions(session.definitions);
    SetDefaultCatalogue(session.catalogue);
    MakeBlankRecord(session.templateRecord, kTemplateKey, session.recordDefaults());
    return session;
}

// A new file each time: rewriting a file in place makes ext4 flush it on close, which slows
// a fuzzer down a hundredfold.
inline bool WriteInputFile(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace velmora::fuzz
