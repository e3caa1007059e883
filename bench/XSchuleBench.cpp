// The digital Abitur certificates of a group, as "Digitale Abitur-Zeugnisse für GRUPPE ..." makes
// them: the tests of each student, the document, its check against the XSchule schema and the
// atomic write of one file per student, for 200 and for 10 000 students. The time per document
// ("s_pro_Dokument") stays the same at any size: the target is at most 1.2 times the figure of
// 200 at 10 000. "s_Programm_pro_Dokument" is the program's own (user) time per document: the
// system's time for creating and syncing files grows with a folder of thousands of files on
// ext4, which no program can change. The schema is loaded once per run, as in the command;
// BM_XSchuleSchemaLoad times that alone.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <sys/resource.h>

#include "GeneratedCohort.h"
#include "commands/certificates/DigitalAbiturzeugnisCommands.h"
#include "commands/port/HeadlessUi.h"
#include "exchange/XSchuleSchema.h"
#include "rules/TestCatalogue.h"

namespace {

class FolderUi : public velmora::HeadlessUi {
public:
    explicit FolderUi(QString folder) : folder_(std::move(folder)) {}
    void message(velmora::MessageKind, const QString& text) override { last = text; }
    std::optional<QString> chooseFolder(const velmora::FileDialogRequest&) override { return folder_; }
    QString last;

private:
    QString folder_;
};

// The process's user CPU time in seconds.
double userSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6;
}

QString schemaFolder()
{
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        static QCoreApplication app(argc, argv);
    return velmora::xschule::SchemaFolderOf(QCoreApplication::applicationDirPath());
}

void BM_XSchuleGroup(benchmark::State& state)
{
    velmora::bench::BenchParameters parameters;
    QTemporaryDir program;
    QTemporaryDir output;
    velmora::Session session;
    session.programFolder = program.path() + QLatin1Char('/');
    session.catalogue = parameters.catalogue;
    session.definitions = parameters.definitions;
    session.programSettings = parameters.programSettings;
    session.schoolSettings = parameters.schoolSettings;
    session.schoolSettings.Schulort.set("Rostock");
    session.schoolIdentity.Zeugnisname = "Gymnasium am Dom";
    session.printOptions.Zeugnisdatum.set("27.06.2025");
    velmora::FillTestCatalogue(session.testCatalogue, false);
    velmora::DigitalesZeugnisSettings settings;
    settings.Schulnummer = QStringLiteral("75123");
    velmora::WriteDigitalesZeugnis(session.programFile(velmora::kDigitalesZeugnisFile), settings, nullptr);
    session.database.replaceAll(velmora::bench::GenerateCohort(parameters, static_cast<int>(state.range(0))));
    const QString schemas = schemaFolder();

    int written = 0;
    const double userBefore = userSeconds();
    for (auto _ : state) {
        FolderUi ui(output.path());
        session.database.setCurrentIndex(0);
        written = velmora::ExportDigitalAbiturzeugnisGroup(session, ui, schemas);
    }
    state.counters["Dokumente"] = written;
    state.counters["s_pro_Dokument"] =
        benchmark::Counter(written, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The program's own share (without the system's time for creating and syncing the files,
    // which grows with the number of files in the folder on some file systems).
    state.counters["s_Programm_pro_Dokument"] = written > 0 ? (userSeconds() - userBefore) / written : 0.0;
}
BENCHMARK(BM_XSchuleGroup)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_XSchuleSchemaLoad(benchmark::State& state)
{
    const QString schemas = schemaFolder();
    for (auto _ : state) {
        QString error;
        benchmark::DoNotOptimize(velmora::xschule::Schema::load(schemas, &error));
    }
}
BENCHMARK(BM_XSchuleSchemaLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
