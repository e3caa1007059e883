// "Speichern" in the window on 10 000 generated students: the database file, its XML copy and
// the stamp the changed-on-disk check keeps. Reported: the time, and how far the process's
// peak memory rose above what it held before the save, as a multiple of the file's size
// ("Zuwachs_je_Datei"). Aim: the save holds no complete copy of the file (well below 1).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "GeneratedCohort.h"
#include "QuietUi.h"
#include "commands/database/DatabaseCommands.h"
#include "commands/session/Session.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

// A line "Name:   123 kB" of /proc/self/status, in bytes; 0 when there is none.
double statusBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ':', 0) == 0)
            return std::stod(line.substr(name.size() + 1)) * 1024;
    }
    return 0;
}

// Starts the peak (VmHWM) again from the present size; false where the system does not allow it.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

void BM_SaveDatabasePeak(benchmark::State& state)
{
    const BenchParameters parameters;
    const QTemporaryDir folder;
    Session session;
    session.programFolder = folder.path() + QLatin1Char('/');
    session.catalogue = parameters.catalogue;
    session.definitions = parameters.definitions;
    session.programSettings = parameters.programSettings;
    session.schoolSettings = parameters.schoolSettings;
    session.database.replaceAll(GenerateCohort(parameters));
    session.database.dataFolder = session.programFolder;
    session.database.fileName = QStringLiteral("Jahrgang.ORK");
    session.database.xmlCopyName = QStringLiteral("Jahrgang.XML");
    QuietUi ui;

    double growth = 0;
    bool ok = true;
    for (auto _ : state) {
        session.database.setDirty(true);
        ok = resetPeak() && ok;
        const double before = statusBytes("VmRSS");
        ok = SaveDatabase(session, ui) == SaveOutcome::Saved && ok;
        growth = std::max(growth, statusBytes("VmHWM") - before);
    }
    if (!ok)
        state.SkipWithError("the save failed or the peak could not be reset");
    const auto fileBytes =
        static_cast<double>(QFile(session.programFolder + QStringLiteral("Jahrgang.ORK")).size());
    state.counters["Zuwachs_MB"] = growth / (1024 * 1024);
    state.counters["Zuwachs_je_Datei"] = fileBytes > 0 ? growth / fileBytes : 0;
}
BENCHMARK(BM_SaveDatabasePeak)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
