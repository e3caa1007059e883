// The file paths of a 10 000-student database next to the machine's limits: each benchmark times
// Velmora's own path and a plain QFile transfer of the same bytes in every iteration, one after
// the other, and reports both times and their ratio ("Faktor"). Aims: reading at most 1.5 times,
// writing the database at most 2 times and writing its XML copy at most 3 times the plain time.
//
// Both sides of a write end with the bytes on the disk: Velmora's writes sync the temporary file
// before renaming it over the target, the plain write syncs its file too. Both sides of a read
// read from the page cache (the file has just been written).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>

#include "GeneratedCohort.h"
#include "Ratio.h"
#include "exchange/XmlExport.h"
#include "storage/DatabaseFile.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<bool()>& step, bool& ok)
{
    const Clock::time_point start = Clock::now();
    ok = step() && ok;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool plainRead(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    benchmark::DoNotOptimize(bytes.constData());
    return bytes.size() == file.size();
}

bool plainWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           ::fsync(file.handle()) == 0;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Times `own` against `plain` in every iteration; the benchmark's time is the own path's.
void compare(benchmark::State& state, const std::function<bool()>& own, const std::function<bool()>& plain)
{
    double ownSeconds = 0;
    double plainSeconds = 0;
    bool ok = true;
    for (auto _ : state) {
        plainSeconds += secondsOf(plain, ok);
        const double seconds = secondsOf(own, ok);
        ownSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    if (!ok)
        state.SkipWithError("a file could not be read or written");
    ReportRatio(state, "eigen_ms", ownSeconds, "schlicht_ms", plainSeconds);
}

struct CohortFiles {
    QTemporaryDir dir;
    std::vector<StudentRecord> records;
    QString database = dir.filePath(QStringLiteral("Jahrgang.ORK"));
    QString xmlCopy = dir.filePath(QStringLiteral("Jahrgang.XML"));
    QString plain = dir.filePath(QStringLiteral("schlicht.bin"));

    CohortFiles() : records(GenerateCohort(BenchParameters())) {}
};

void BM_ReadDatabaseFactor(benchmark::State& state)
{
    CohortFiles files;
    WriteDatabaseFile(files.database, files.records, CountActiveRecords(files.records));
    compare(
        state,
        [&] {
            const DatabaseReadResult read = ReadDatabaseFile(files.database);
            benchmark::DoNotOptimize(read.records.data());
            return read.ok() && read.records.size() == files.records.size();
        },
        [&] { return plainRead(files.database); });
    state.SetBytesProcessed(state.iterations() * QFile(files.database).size());
}
BENCHMARK(BM_ReadDatabaseFactor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WriteDatabaseFactor(benchmark::State& state)
{
    CohortFiles files;
    const Word active = CountActiveRecords(files.records);
    const QByteArray bytes = EncodeDatabase(files.records, active);
    compare(
        state, [&] { return WriteDatabaseFile(files.database, files.records, active); },
        [&] { return plainWrite(files.plain, bytes); });
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteDatabaseFactor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WriteXmlCopyFactor(benchmark::State& state)
{
    CohortFiles files;
    XmlGesamtExport(files.records, XmlLayout::Full, files.xmlCopy);
    const QByteArray bytes = bytesOf(files.xmlCopy);
    compare(
        state, [&] { return XmlGesamtExport(files.records, XmlLayout::Full, files.xmlCopy); },
        [&] { return plainWrite(files.plain, bytes); });
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteXmlCopyFactor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
