#pragma once

// Database file images built by code: records with chosen or scrambled bytes, the record
// layouts of the older file versions, and a table of damaged files.

#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

#include "commands/session/Session.h"
#include "data/StudentRecord.h"
#include "storage/DatabaseFile.h"

namespace velmora::testing {

// A session with the built-in settings, definitions and catalogue, unnamed and clean.
Session MakeSession(const QString& programFolder);

// A blank record with key, status and names (UTF-8).
StudentRecord SampleRecord(const Session& session, Word key, std::string_view name, std::string_view vorname,
                           Word aktiv = kActive);
// Every byte of the record from a seeded generator (pads, reserved fields and text tails too),
// with the given key and status.
StudentRecord ScrambledRecord(unsigned seed, Word key, Word aktiv = kActive);

QByteArray RecordBytes(const StudentRecord& record);
// The record in the layouts of versions 1 and 2: the fields those versions have, at their offsets.
QByteArray Version1Bytes(const StudentRecord& record);
QByteArray Version2Bytes(const StudentRecord& record);

// A header with the given words (reserved words as given, zero by default) followed by `body`.
QByteArray DatabaseImage(Word version, Word recordCount, Word activeCount, const QByteArray& body,
                         Word reservedFill = 0);
// Records in database order written as a version-3 file body (last record first).
QByteArray Version3Body(const std::vector<StudentRecord>& records);

struct DamagedImage {
    const char* label;
    QByteArray bytes;
    DatabaseReadStatus status;
};
std::vector<DamagedImage> DamagedImages();

bool WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);

// First offset at which two records differ, -1 when they are equal.
int FirstDifference(const StudentRecord& a, const StudentRecord& b);

}  // namespace velmora::testing
