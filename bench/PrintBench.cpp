// Group print of 200 students to PDF: "f&ür GRUPPE ..." -> "&Zulassung zur Prüfung" with the
// tests of every student, the form and the error sheets where the tests alarm, all pages
// painted into one PDF. Target: under 2 seconds.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <vector>

#include "GeneratedCohort.h"
#include "commands/HeadlessUi.h"
#include "commands/PrintCommands.h"
#include "print/render/PdfExport.h"
#include "rules/TestCatalogue.h"

namespace {

constexpr int kPrintedStudents = 200;

// The print commands hand their documents here instead of to a printer.
class CollectingUi : public velmora::HeadlessUi {
public:
    bool printDocument(const velmora::print::Document& document) override
    {
        documents.push_back(document);
        return true;
    }

    std::vector<velmora::print::Document> documents;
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

    int pages = 0;
    for (auto _ : state) {
        CollectingUi ui;
        session.database.setCurrentIndex(0);
        velmora::PrintGroup(session, ui, velmora::PrintForm::Zulassung);
        const QByteArray pdf =
            velmora::print::PdfBytes(ui.documents, velmora::print::PdfPropertiesOf(ui.documents));
        benchmark::DoNotOptimize(pdf.data());
        pages = velmora::print::PageCount(ui.documents);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_GroupPrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
