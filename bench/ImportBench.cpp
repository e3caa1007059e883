// The readers of outside text must grow linearly with their input. Aims: a text import of 20 000
// lines with 20 000 distinct classes takes at most 3 times the import of 20 000 lines of one
// class; a 1 MB student template of 100 000 attributes is read in at most 3 times the time of a
// 1 MB template of plain text. Each benchmark reports the process's peak memory ("MB"); run
// BM_TextImport/60000 on its own (--benchmark_filter) to read the peak of a 60 000-line import.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>

#include "QuietUi.h"
#include "commands/exchange/TextImportCommand.h"
#include "commands/session/Session.h"
#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"
#include "exchange/XmlImport.h"

using namespace velmora;

namespace {

void reportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

Session importSession(const QString& folder)
{
    Session session;
    session.programFolder = folder;
    SetDefaultProgramSettings(session.programSettings);
    SetDefaultSchoolSettings(session.schoolSettings);
    SetDefaultAbiturDefinitions(session.definitions);
    SetDefaultCatalogue(session.catalogue);
    MakeBlankRecord(session.templateRecord, kTemplateKey, session.recordDefaults());
    StudentRecord first;
    MakeBlankRecord(first, 1, session.recordDefaults());
    session.database.replaceAll({first});
    return session;
}

// BM_TextImport/LINES/DISTINCT: LINES students, each in a class of its own (DISTINCT = 1) or all
// in one class (0), imported with the default configuration into a one-record database.
void BM_TextImport(benchmark::State& state)
{
    const auto lines = static_cast<int>(state.range(0));
    const bool distinct = state.range(1) != 0;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Liste.TXT"));
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += "Name" + QByteArray::number(i) + ";Vorname;01.02.2007;Stadt;w;Weg 1;Ort;K" +
                QByteArray::number(distinct ? i : 0) + "\r\n";
    if (!writeFile(path, text)) {
        state.SkipWithError("cannot write the list");
        return;
    }
    bench::QuietUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        Session session = importSession(folder.path() + QLatin1Char('/'));
        state.ResumeTiming();
        const TextImportResult result =
            ImportTextFrom(session, ui, path, folder.filePath(QStringLiteral("keine.CFG")));
        if (result.imported != lines)
            state.SkipWithError("import refused");
        state.PauseTiming();
        session = Session();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lines);
    reportPeakMemory(state);
}
BENCHMARK(BM_TextImport)->Args({20000, 0})->Args({20000, 1})->Args({60000, 1})->Unit(benchmark::kMillisecond);

// A template of about 1 MB: the student's remarks as plain text, or one element with 100 000
// short attributes.
QByteArray largeTemplate(bool attributes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Schueler><Schuelerdaten>";
    if (attributes) {
        xml += "<Grunddaten";
        for (int i = 0; i < 100000; ++i)
            xml += " a" + QByteArray::number(i, 36) + "=\"\"";
        xml += ">";
    } else {
        xml += "<Grunddaten><Name>";
        while (xml.size() < 1000000)
            xml += "Bemerkung ";
        xml += "</Name>";
    }
    xml += "</Grunddaten></Schuelerdaten></Schueler>\r\n";
    return xml;
}

// BM_XmlTemplate/ATTRIBUTES: the template reader on a 1 MB file of plain text (0) or of
// 100 000 attributes (1).
void BM_XmlTemplate(benchmark::State& state)
{
    const QByteArray xml = largeTemplate(state.range(0) != 0);
    ProgramSettings settings{};
    SetDefaultProgramSettings(settings);
    AbiturDefinitions definitions{};
    SetDefaultAbiturDefinitions(definitions);
    SubjectCatalogue catalogue{};
    SetDefaultCatalogue(catalogue);
    const RecordDefaults defaults{catalogue, settings, definitions};
    for (auto _ : state) {
        StudentRecord record;
        const XmlImportResult result = XmlSchuelerImportBytes(xml, record, defaults);
        if (!result.accepted)
            state.SkipWithError("template refused");
        benchmark::DoNotOptimize(record);
    }
    state.counters["KB"] = static_cast<double>(xml.size()) / 1024.0;
    reportPeakMemory(state);
}
BENCHMARK(BM_XmlTemplate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
