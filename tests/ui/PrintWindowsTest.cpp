// Printing from the main window: the menu items reach the print commands, "Druck-Optionen"
// stores what was chosen, and the preview window pages through a document and saves it as PDF.

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <optional>

#include "GuiTestSupport.h"
#include "print/InternalPrintouts.h"
#include "storage/PrintOptionsFile.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/FileAccess.h"
#include "support/RecordBuilder.h"
#include "ui/print/PagePreviewDialog.h"
#include "ui/print/PrinterService.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Certificates are made only for a school with its certificate name, place and date.
class PrintWindowsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The session, window and dialogs used throughout come from GuiTest::SetUp, so the school
        // values are entered only after it has run.
        EnterSchoolValues(session);
    }
};

// The menu action at the end of the menu path given (see showsCaption); null when there is none.
QAction* menuAction(QMainWindow& window, const QStringList& path)
{
    // Only the window's menu bar is searched, starting from its top-level actions, so the first
    // path entry is a top menu caption with its & mnemonic, such as "D&rucken".
    return findAction(window.menuBar()->actions(), path);
}

// Triggers the menu action at the end of `path`; a missing one fails the test.
void triggerMenu(QMainWindow& window, const QStringList& path)
{
    QAction* action = menuAction(window, path);
    // EXPECT rather than ASSERT lets the calling test go on; the joined path, for example
    // "D&rucken/Abitur-&Zeugnis", names the missing item in the failure output.
    EXPECT_NE(action, nullptr) << path.join(QLatin1Char('/')).toStdString();
    if (action)
        action->trigger();
}

}  // namespace

TEST_F(PrintWindowsTest, MenuItemsPreviewPrintAndPrintTheGroup)
{
    useRecords({RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster"),
                RecordBuilder(RecordBuilder::typicalStudent()).name("Ben", "Beispiel")});
    const QString menu = QStringLiteral("D&rucken");

    QAction* preview =
        menuAction(*window, {menu, QStringLiteral("Druck&vorschau"), QStringLiteral("&Leistungsstand")});
    ASSERT_NE(preview, nullptr);
    preview->trigger();
    QAction* direct = menuAction(*window, {menu, QStringLiteral("&Zulassung zur Prüfung")});
    ASSERT_NE(direct, nullptr);
    direct->trigger();
    QAction* group =
        menuAction(*window, {menu, QStringLiteral("f&ür GRUPPE ..."), QStringLiteral("&Abiturergebnis")});
    ASSERT_NE(group, nullptr);
    group->trigger();

    // Three triggers give four documents: one preview and one direct print for Anna, then the
    // group print adds one per student, so index 2 is Anna's and index 3 is Ben's.
    ASSERT_EQ(dialogs.printed.size(), 4u);
    EXPECT_EQ(dialogs.printed[0].way, PrintWay::Preview);
    EXPECT_EQ(dialogs.printed[0].document.jobName, QStringLiteral("aktueller Leistungsstand (Anna Muster)"));
    EXPECT_EQ(dialogs.printed[1].way, PrintWay::Print);
    EXPECT_EQ(dialogs.printed[1].document.jobName, QStringLiteral("Zulassung zur Prüfung (Anna Muster)"));
    EXPECT_EQ(dialogs.printed[3].document.jobName, QStringLiteral("Abitur-Ergebnis (Ben Beispiel)"));

    // The Abitur certificate asks page by page; its group print prints each student.
    dialogs.shown.clear();
    // Answers are consumed in order: yes for page 1, then no for pages 2 to 4, so exactly one
    // document is added and the count goes from 4 to 5.
    dialogs.answerNext(true);
    for (int page = 2; page <= 4; ++page)
        dialogs.answerNext(false);
    triggerMenu(*window, {menu, QStringLiteral("Abitur-&Zeugnis")});
    ASSERT_EQ(dialogs.printed.size(), 5u);
    EXPECT_EQ(dialogs.printed[4].document.jobName, QStringLiteral("Anna Muster (Seite1)"));
    // With Papierzufuehrung set to 3, the group certificate adds two documents, index 5 for Anna
    // and 6 for Ben, and the expected title "Abschlusszeugnis A3" ties this option to the document
    // that is built.
    session.printOptions.Papierzufuehrung = 3;
    triggerMenu(*window, {menu, QStringLiteral("f&ür GRUPPE ..."), QStringLiteral("Abitur-&Zeugnis")});
    ASSERT_EQ(dialogs.printed.size(), 7u);
    EXPECT_EQ(dialogs.printed[5].document.title, QStringLiteral("Abschlusszeugnis A3"));
    EXPECT_EQ(dialogs.printed[6].document.jobName, QStringLiteral("Ben Beispiel (Seite1)"));
}

// Every form of the print menus reaches the same printout in "D&rucken", "Druck&vorschau" and
// "f&ür GRUPPE ...", each delivered the way its menu says.
TEST_F(PrintWindowsTest, EveryFormReachesItsPrintoutInEachPrintMenu)
{
    useRecords({RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster")});
    const QString menu = QStringLiteral("D&rucken");
    // The two captions differ only for the Prüfungsfächer entry, whose direct print item carries
    // an extra & mnemonic.
    const struct {
        const char* caption;  // in "Druck&vorschau" and "f&ür GRUPPE ..."
        const char* printCaption;
        bool previewed;  // the form is in "Druck&vorschau"
    } forms[] = {
        {"&Leistungsstand", "&Leistungsstand", true},
        {"(Schüler-) Wahl der Prüfungsfächer (nach &3. Sem.)",
         "(Schüler-) Wahl der &Prüfungsfächer (nach &3. Sem.)", true},
        {"Überprüfung &nach 3. Semester", "Überprüfung &nach 3. Semester", true},
        {"(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)",
         "(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)", true},
        {"&Vorschlag Optimierung Kurswahl", "&Vorschlag Optimierung Kurswahl", false},
        {"&Zulassung zur Prüfung", "&Zulassung zur Prüfung", true},
        {"Zulassung zur &mündlichen Prüfung", "Zulassung zur &mündlichen Prüfung", true},
        {"&Abiturergebnis", "&Abiturergebnis", true},
        {"Plan&ung mündliche Prüfungen", "Plan&ung mündliche Prüfungen", true},
    };
    // The first document the entry at `path` delivers.
    const auto firstPrinted = [this](const QStringList& path) -> std::optional<PrintRequest> {
        // Clearing first makes front() the first document of this trigger alone; group prints add
        // one entry per student, and earlier entries would otherwise stay at the front.
        dialogs.printed.clear();
        QAction* entry = menuAction(*window, path);
        // A missing entry and an entry that printed nothing both give nullopt, so ASSERT_TRUE on
        // the result fails in either case.
        if (!entry)
            return std::nullopt;
        entry->trigger();
        if (dialogs.printed.empty())
            return std::nullopt;
        return dialogs.printed.front();
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.caption);
        const QString caption = QString::fromUtf8(form.caption);
        const std::optional<PrintRequest> printed =
            firstPrinted({menu, QString::fromUtf8(form.printCaption)});
        ASSERT_TRUE(printed);
        EXPECT_EQ(printed->way, PrintWay::Print);
        const std::optional<PrintRequest> previewed =
            firstPrinted({menu, QStringLiteral("Druck&vorschau"), caption});
        // For "&Vorschlag Optimierung Kurswahl" (previewed false), the preview path must deliver
        // nothing.
        EXPECT_EQ(previewed.has_value(), form.previewed);
        if (previewed) {
            EXPECT_EQ(previewed->way, PrintWay::Preview);
            // Equal job names tie the preview and group routes to the same printout as the direct
            // print.
            EXPECT_EQ(previewed->document.jobName, printed->document.jobName);
        }
        const std::optional<PrintRequest> group =
            firstPrinted({menu, QStringLiteral("f&ür GRUPPE ..."), caption});
        ASSERT_TRUE(group);
        EXPECT_EQ(group->way, PrintWay::Print);
        EXPECT_EQ(group->document.jobName, printed->document.jobName);
    }
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST_F(PrintWindowsTest, GroupPrintsShowProgressAndStopWithoutAPrinter)
{
    useRecords({RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster"),
                RecordBuilder(RecordBuilder::typicalStudent()).name("Ben", "Beispiel")});
    const QStringList group = {QStringLiteral("D&rucken"), QStringLiteral("f&ür GRUPPE ...")};
    triggerMenu(*window, group + QStringList{QStringLiteral("&Leistungsstand")});
    // One progress display for the whole group, stepped once per student: 1 for Anna, then 2 for
    // Ben.
    ASSERT_EQ(dialogs.progress.size(), 1u);
    EXPECT_EQ(dialogs.progress[0].steps, (std::vector<int>{1, 2}));

    // No printer: said once, nothing printed, for the forms and for the certificate.
    dialogs.printed.clear();
    // With printerMissing set, the scripted Ui reports this text instead of a printer. Two
    // commands over two students give two messages, one per command and not one per student.
    dialogs.printerMissing = QStringLiteral("Es ist kein Drucker eingerichtet.");
    triggerMenu(*window, group + QStringList{QStringLiteral("&Leistungsstand")});
    triggerMenu(*window, group + QStringList{QStringLiteral("Abitur-&Zeugnis")});
    EXPECT_TRUE(dialogs.printed.empty());
    EXPECT_EQ(dialogs.texts(), std::vector<QString>(2, QStringLiteral("Es ist kein Drucker eingerichtet.")));

    // "Abbrechen" in the first page question ends the certificates of the whole group.
    dialogs = ScriptedUi();
    dialogs.answerNextInRun(RunAnswer::EndRun);
    triggerMenu(*window, group + QStringList{QStringLiteral("Abitur-&Zeugnis")});
    EXPECT_TRUE(dialogs.printed.empty());
    // Two shown entries are expected; the second ends with the count of students not printed: two
    // in the group minus Anna, whose question ended the run, leaves 1.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(
        dialogs.shown[1].text.endsWith(QStringLiteral("1 weitere Schüler der Gruppe wurden nicht gedruckt.")))
        << dialogs.shown[1].text.toStdString();
}

TEST_F(PrintWindowsTest, AbgangszeugnisItemsPreviewAndPrint)
{
    useRecords({RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster").left()});
    const QString menu = QStringLiteral("D&rucken");
    const QString item = QStringLiteral("Ab&gangs-Zeugnis");
    // Even with Papierzufuehrung 3, both the preview and the print keep the title "Abgangszeugnis
    // S. 1+2".
    session.printOptions.Papierzufuehrung = 3;
    triggerMenu(*window, {menu, QStringLiteral("Druck&vorschau"), item});
    triggerMenu(*window, {menu, item});
    ASSERT_EQ(dialogs.printed.size(), 2u);
    EXPECT_EQ(dialogs.printed[0].way, PrintWay::Preview);
    EXPECT_EQ(dialogs.printed[0].document.title, QStringLiteral("Abgangszeugnis S. 1+2"));
    EXPECT_EQ(dialogs.printed[1].way, PrintWay::Print);
    EXPECT_EQ(dialogs.printed[1].document.title, QStringLiteral("Abgangszeugnis S. 1+2"));
}

TEST_F(PrintWindowsTest, FachhochschulreifeItemsRunTheirCommandsInTheirModes)
{
    useRecords({RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster")});
    session.programSettings.DoppeltNeuErmitteln = 1;  // the best pair asks nothing first
    const QString menu = QStringLiteral("D&rucken");
    triggerMenu(*window, {menu, QStringLiteral("Druck&vorschau"),
                          QStringLiteral("Schul. Teil der &Fachhochschulreife (berechnen)"),
                          QStringLiteral("aus &1. und 2. Semester")});
    ASSERT_EQ(dialogs.printed.size(), 1u);
    EXPECT_EQ(dialogs.printed[0].way, PrintWay::Preview);
    EXPECT_EQ(dialogs.printed[0].document.jobName,
              QStringLiteral("Schulischer Teil der Fachhochschulreife (Anna Muster)"));

    // The certificate of the best pair, printed page by page.
    dialogs.answerNext(true);
    dialogs.answerNext(true);
    triggerMenu(*window, {menu, QStringLiteral("&Bescheinigung schul. Teil Fachhochschulreife"),
                          QStringLiteral("beste Variante berechnen")});
    // The count goes from 1 to 3 because each printed page arrives as its own Print request.
    ASSERT_EQ(dialogs.printed.size(), 3u);
    EXPECT_EQ(dialogs.printed[1].way, PrintWay::Print);
    EXPECT_EQ(dialogs.printed[2].way, PrintWay::Print);
    // Confirms that both queued answers were asked for.
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST_F(PrintWindowsTest, PrintOptionsDialogStoresWhatWasChosen)
{
    // The runner stands in for showing the modal dialog: it edits the widgets by object name,
    // clicks "Beenden" and returns the resulting code to the menu command.
    window->setDialogRunner([](QDialog& dialog) {
        auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("Seiten"));
        EXPECT_NE(pages, nullptr);
        // Returning Rejected here avoids using a null tab widget once the expectation above has
        // failed.
        if (!pages)
            return int(QDialog::Rejected);
        EXPECT_EQ(pages->count(), 3);
        EXPECT_EQ(pages->tabText(2), QStringLiteral("Ränder für Zeugnisdruck"));
        dialog.findChild<QRadioButton*>(QStringLiteral("Papierzufuehrung3"))->setChecked(true);
        // The margin is typed as text; a negative value such as "-12" must reach the options as
        // the integer -12.
        dialog.findChild<QLineEdit*>(QStringLiteral("RandA3Seite2Links"))->setText(QStringLiteral("-12"));
        dialog.findChild<QPushButton*>(QStringLiteral("Beenden"))->click();
        return dialog.result();
    });
    triggerMenu(*window, {QStringLiteral("D&rucken"), QStringLiteral("Druck-&Optionen")});
    EXPECT_EQ(session.printOptions.Papierzufuehrung, 3);
    EXPECT_EQ(session.printOptions.RandA3Seite2Links, -12);
    // Besides updating the session, the choice is written to the print options file in the program
    // folder.
    EXPECT_TRUE(QFile::exists(session.programFile(kPrintOptionsFile)));
}

TEST_F(PrintWindowsTest, PreviewPagesThroughTheDocumentAndSavesItAsPdf)
{
    print::PrintJob job;
    job.texts.titel = cp1252::fromUtf8("Zulassung zur Prüfung");
    job.Druckdatensatz.Vorname.set("Anna");
    job.Druckdatensatz.Name.set("Muster");
    print::Document document = print::BuildZulassung(job);
    // Duplicating the first page gives a two-page document, so the previous and next buttons can
    // each be checked at an end.
    document.pages.push_back(document.pages.front());
    PrinterService printers;
    PagePreviewDialog preview(document, printers, dialogs);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Seitenvorschau"));
    EXPECT_EQ(preview.preview()->pageCount(), 2);

    auto* previous = preview.findChild<QPushButton*>(QStringLiteral("VorigeSeite"));
    auto* next = preview.findChild<QPushButton*>(QStringLiteral("NaechsteSeite"));
    auto* page = preview.findChild<QLineEdit*>(QStringLiteral("Druckseite"));
    ASSERT_TRUE(previous && next && page);
    // On page 1 only "next" is enabled; after one click the page field reads 2 and the enabled
    // states swap.
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    next->click();
    EXPECT_EQ(page->text(), QStringLiteral("2"));
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    for (const char* name : {"Beenden", "Drucken", "GanzeSeite", "Seitenbreite", "Druckgroesse",
                             "Druckereinstellungen", "Status"})
        EXPECT_NE(preview.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;

    const QString pdf = session.programFile(QStringLiteral("Zulassung.pdf"));
    // Queues the path that the scripted save dialog returns when the preview asks for a file.
    dialogs.chooseNextFileToSave(pdf);
    const QSignalSpy saved(&preview, &PagePreviewDialog::pdfSaved);
    preview.findChild<QPushButton*>(QStringLiteral("AlsPdfSpeichern"))->click();
    ASSERT_EQ(saved.count(), 1);
    // The pdfSaved signal's first argument is "gespeichert: " followed by the path with native
    // separators.
    EXPECT_EQ(saved.at(0).at(0).toString(), QStringLiteral("gespeichert: ") + QDir::toNativeSeparators(pdf));
    EXPECT_TRUE(preview.findChild<QLineEdit*>(QStringLiteral("Status"))
                    ->text()
                    .endsWith(saved.at(0).at(0).toString()));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // The name proposed for saving is the document's job name, title plus the student's name in
    // parentheses, followed by ".pdf".
    EXPECT_TRUE(dialogs.fileRequests[0].proposedPath.endsWith(
        QStringLiteral("/Zulassung zur Prüfung (Anna Muster).pdf")));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with the five bytes "%PDF-".
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}

// A PDF holds a student's data: saved from the preview, it takes the access of the database the
// pages were made from.
TEST_F(PrintWindowsTest, APdfTakesTheAccessOfTheDatabase)
{
    const QString kurs = session.programFile(QStringLiteral("Kurs.ORK"));
    // An empty file is enough: the database is needed here only for its access rules.
    QFile database(kurs);
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.close();
    const FileAccess access = MakePrivate(kurs);
    print::PrintJob job;
    job.Druckdatensatz.Name.set("Muster");
    PrinterService printers;
    // The PdfTarget carries the program folder and the rules taken from Kurs.ORK, which the saved
    // PDF must receive.
    PagePreviewDialog preview(print::BuildZulassung(job), printers, dialogs, nullptr,
                              PdfTarget{session.programFolder, RulesForCopyOf(kurs)});
    const QString pdf = session.programFile(QStringLiteral("Zulassung.pdf"));
    dialogs.chooseNextFileToSave(pdf);
    preview.findChild<QPushButton*>(QStringLiteral("AlsPdfSpeichern"))->click();
    // The saved PDF must have the same access that MakePrivate set on the database.
    EXPECT_TRUE(HasAccess(pdf, access));
}
