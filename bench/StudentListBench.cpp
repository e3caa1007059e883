// Stepping through the student list in the real main window (offscreen), as a person does with
// the button "einen Schüler zurück / darunter auswählen", and renaming a student on the way:
// each costs what it changes, not what the cohort holds. Aims: a step at 65 000 students at
// most 2 ms and at most 1.2 times a step at 1 000. Opening a file of 65 000 students in the
// window (read, list shown; the backups go on in the background) at most 3 times the tool's
// `info` of the file.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <chrono>
#include <memory>

#include "GeneratedCohort.h"
#include "Ratio.h"
#include "ToolProcess.h"
#include "storage/DatabaseFile.h"
#include "ui/MainWindow.h"
#include "ui/QtUi.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

QApplication& offscreenApplication()
{
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the windows of the benchmarks may outlive a static application object.
    static auto* application = new QApplication(argc, argv);
    return *application;
}

// A shown main window over a generated cohort, the first student current.
struct CohortWindow {
    BenchParameters parameters;
    QTemporaryDir folder;
    Session session;
    QtUi ui;  // shows nothing here: stepping and renaming ask no question
    std::unique_ptr<MainWindow> window;

    explicit CohortWindow(int count)
    {
        offscreenApplication();
        session.programFolder = folder.path() + QLatin1Char('/');
        window = std::make_unique<MainWindow>(session, ui);
        window->startUp();
        session.database.replaceAll(GenerateCohort(parameters, count));
        session.database.setDirty(false);
        window->refreshViews();
        window->show();
        QApplication::processEvents();
    }

    QToolButton* button(const char* objectName) const
    {
        return window->findChild<QToolButton*>(QString::fromLatin1(objectName));
    }
};

// One step to the next student, painted; back to the first when the last is reached.
void BM_StudentListStep(benchmark::State& state)
{
    CohortWindow cohort(static_cast<int>(state.range(0)));
    QToolButton* next = cohort.button("Naechster");
    QToolButton* first = cohort.button("Erster");
    for (auto _ : state) {
        next->click();
        QApplication::processEvents();
        if (cohort.session.database.currentIndex() + 1 >= cohort.session.database.visibleCount()) {
            state.PauseTiming();
            first->click();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["Schueler"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StudentListStep)->Arg(1000)->Arg(10000)->Arg(65000)->Unit(benchmark::kMillisecond);

// A new name typed for the current student, then a step: the list shows the new name.
void BM_StudentListRenameAndStep(benchmark::State& state)
{
    CohortWindow cohort(static_cast<int>(state.range(0)));
    QToolButton* next = cohort.button("Naechster");
    QToolButton* first = cohort.button("Erster");
    auto* name = cohort.window->findChild<QLineEdit*>(QStringLiteral("Name"));
    int renamed = 0;
    for (auto _ : state) {
        name->setText(QStringLiteral("Neuer Name %1").arg(++renamed));
        next->click();
        QApplication::processEvents();
        if (cohort.session.database.currentIndex() + 1 >= cohort.session.database.visibleCount()) {
            state.PauseTiming();
            first->click();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["Schueler"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StudentListRenameAndStep)->Arg(1000)->Arg(65000)->Unit(benchmark::kMillisecond);

// The file chosen in "Öffnen", read and the window showing its first student (the backups beside
// it go on in the background: their further time is shown apart), against velmora-tool's `info`
// of the same file in every iteration.
void BM_OpenInWindowAgainstInfo(benchmark::State& state)
{
    CohortWindow cohort(1);
    const QString path = cohort.folder.filePath(QStringLiteral("Jahrgang.ORK"));
    {
        const std::vector<StudentRecord> records =
            GenerateCohort(cohort.parameters, static_cast<int>(state.range(0)));
        WriteDatabaseFile(path, records, CountActiveRecords(records));
    }
    using Clock = std::chrono::steady_clock;
    const auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double openSeconds = 0;
    double infoSeconds = 0;
    double backupSeconds = 0;
    bool ok = true;
    for (auto _ : state) {
        const ToolRun info = RunTool({"info", path.toStdString()}, ToolMessages::Dropped);
        const Clock::time_point start = Clock::now();
        cohort.window->openAtStart(path);
        QApplication::processEvents();
        const double seconds = secondsSince(start);
        // The backups go on in the background; they end before the next opening.
        cohort.ui.waitForBackground();
        backupSeconds += secondsSince(start) - seconds;
        ok = ok && info.ok &&
             cohort.session.database.records().size() == static_cast<std::size_t>(state.range(0));
        infoSeconds += info.seconds;
        openSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    if (!ok)
        state.SkipWithError("the file was not opened");
    ReportRatio(state, "oeffnen_ms", openSeconds, "info_ms", infoSeconds);
    state.counters["Sicherung_danach_ms"] = 1000 * backupSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenInWindowAgainstInfo)
    ->Arg(10000)
    ->Arg(65000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
