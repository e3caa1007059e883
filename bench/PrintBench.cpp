// Group print of 200 students to PDF: "f&ür GRUPPE ..." -> "&Zulassung zur Prüfung" with the
// tests of every student, the form and the error sheets where the tests alarm, all pages
// painted into one PDF. Target: under 2 seconds.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "GeneratedCohort.h"
#include "commands/port/HeadlessUi.h"
#include "commands/print/PrintCommands.h"
#include "print/render/PdfExport.h"
#include "rules/TestCatalogue.h"

namespace {

constexpr int kPrintedStudents = 200;

// The print commands hand their documents to a PDF file instead of to a printer.
class PdfUi : public velmora::HeadlessUi {
public:
    bool printDocument(const velmora::print::Document& document) override
    {
        pdf.add(document);
        return true;
    }

    velmora::print::PdfFileWriter pdf;
};

// Fonts need a GUI application; the benchmark paints offscreen.
void ensureGuiApplication()
{
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

void BM_GroupPrintToPdf(benchmark::State& state)
{
    ensureGuiApplication();
    velmora::bench::BenchParameters parameters;
    velmora::Session session;
    session.catalogue = parameters.catalogue;
    session.definitions = parameters.definitions;
    session.programSettings = parameters.programSettings;
    session.schoolSettings = parameters.schoolSettings;
    session.schoolIdentity.NameReserve = "Gymnasium am Dom";
    session.schoolIdentity.Kurzname = "Dom-Gymnasium";
    velmora::FillTestCatalogue(session.testCatalogue, false);
    session.database.replaceAll(velmora::bench::GenerateCohort(parameters, kPrintedStudents));

    QTemporaryDir output;
    int pages = 0;
    for (auto _ : state) {
        PdfUi ui;
        session.database.setCurrentIndex(0);
        velmora::PrintGroup(session, ui, velmora::PrintForm::Zulassung);
        pages = ui.pdf.pageCount();
        if (!ui.pdf.finish(output.filePath(QStringLiteral("Gruppe.pdf"))))
            state.SkipWithError("the PDF file was not written");
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_GroupPrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
