// velmora-tool print --form abiturzeugnis --all on a cohort of 10 000 students (made from the
// sample cohort by `velmora-tool sample --count`), into one PDF file: each student's pages are
// written and dropped before the next student, so the tool's peak memory does not grow with the
// cohort. Aim: a peak below 150 MB (`Spitze_MB`), for any cohort size.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "GeneratedCohort.h"
#include "ToolProcess.h"
#include "commands/session/Session.h"
#include "data/Defaults.h"
#include "storage/PrintOptionsFile.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SettingsFiles.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

// A program folder with the school's names, place and certificate date, as every certificate
// needs them.
bool writeSchoolValues(const QString& folder)
{
    Session session;
    SetDefaultSchoolSettings(session.schoolSettings);
    session.schoolIdentity.Zeugnisname = "Gymnasium am Dom";
    session.schoolIdentity.Kurzname = "Gym. am Dom";
    session.schoolSettings.Schulort.set("Rostock");
    session.printOptions.Zeugnisdatum.set("27.06.2025");
    return WriteSchoolSettings(folder, session.schoolSettings).ok() &&
           WriteSchoolIdentity(folder + kSchoolIdentityFile, session.schoolIdentity) &&
           WritePrintOptions(folder, session.printOptions).ok();
}

void BM_ToolCertificatesOfCohortPeak(benchmark::State& state)
{
    QTemporaryDir home;
    const std::string folder = home.path().toStdString();
    const std::string cohort = folder + "/Jahrgang.ORK";
    const std::string pdf = folder + "/Zeugnisse.pdf";
    if (!writeSchoolValues(home.path() + QLatin1Char('/')) ||
        !RunTool({"--home", folder, "sample", "--count", std::to_string(kCohortSize), cohort}).ok) {
        state.SkipWithError("the cohort was not made");
        return;
    }
    double peak = 0;
    bool ok = true;
    for (auto _ : state) {
        // Exit status 3: some students' certificates carry an examination-table error.
        const ToolRun run =
            RunTool({"--home", folder, "print", "--form", "abiturzeugnis", "--all", cohort, pdf},
                    ToolMessages::Dropped);
        ok = ok && (run.exitStatus == 0 || run.exitStatus == 3) && QFile::exists(QString::fromStdString(pdf));
        peak = std::max(peak, run.peakBytes);
        state.SetIterationTime(run.seconds);
    }
    if (!ok)
        state.SkipWithError("velmora-tool printed no certificates");
    constexpr double kMegabyte = 1024.0 * 1024.0;
    state.counters["Spitze_MB"] = peak / kMegabyte;
    state.counters["PDF_MB"] = static_cast<double>(QFile(QString::fromStdString(pdf)).size()) / kMegabyte;
}
BENCHMARK(BM_ToolCertificatesOfCohortPeak)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
