// Reading and writing a full database (65525 records, about 445 MB in the current version).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "data/OlderRecordFormats.h"
#include "storage/DatabaseFile.h"

using namespace velmora;

namespace {

// The record count for every file here: it sizes fullDatabase, is passed as the count to
// WriteDatabaseFile, and fills the header and record loop of the older file.
constexpr Word kFullDatabase = 65525;

// Default records, each marked active and numbered in order, so the first gets interneNummer 1 and
// the last 65525.
std::vector<StudentRecord> fullDatabase()
{
    std::vector<StudentRecord> records(kFullDatabase);
    for (Word i = 0; i < kFullDatabase; ++i) {
        records[i].aktiv = 1;
        records[i].interneNummer = static_cast<Word>(i + 1);
    }
    return records;
}

// The file is written once before the loop, so each iteration times only ReadDatabaseFile on the
// same file; a failed read marks the benchmark skipped, but the loop still runs on.
void BM_ReadCurrentVersion(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("voll.ORK"));
    WriteDatabaseFile(path, fullDatabase(), kFullDatabase);
    for (auto _ : state) {
        DatabaseReadResult read = ReadDatabaseFile(path);
        if (!read.ok())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read.records.data());
    }
}
BENCHMARK(BM_ReadCurrentVersion)->Unit(benchmark::kMillisecond);

void BM_ReadVersion1(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alt.ORK"));
    {
        // The inner scope closes the file, so all its bytes are written before the first read.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // 20 header bytes: byte 0 is 1, bytes 2-3 and 4-5 each take two bytes of kFullDatabase in
        // machine byte order, and the rest are zero; the records after it are all zero bytes.
        char header[20] = {1, 0};
        std::memcpy(header + 2, &kFullDatabase, 2);
        std::memcpy(header + 4, &kFullDatabase, 2);
        file.write(header, sizeof header);
        const QByteArray record(static_cast<qsizetype>(kVersion1RecordSize), '\0');
        for (Word i = 0; i < kFullDatabase; ++i)
            file.write(record);
    }
    for (auto _ : state) {
        DatabaseReadResult read = ReadDatabaseFile(path);
        if (!read.ok())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read.records.data());
    }
}
BENCHMARK(BM_ReadVersion1)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("voll.ORK"));
    const std::vector<StudentRecord> records = fullDatabase();
    for (auto _ : state) {
        // Records are built once outside the loop; from the second iteration on, each write
        // replaces the file left by the one before.
        if (!WriteDatabaseFile(path, records, kFullDatabase))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

}  // namespace
