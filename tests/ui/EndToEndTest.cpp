// A working session on the real main window: students typed into the editor, navigation,
// sorting, deleting and restoring, saving, and reopening the file, which gives back every
// byte that was saved.

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <cstring>

#include "GuiTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EndToEndTest : public GuiTest {
protected:
    void menu(const QString& caption)
    {
        QAction* action = findAction(window->menuBar()->actions(), caption);
        ASSERT_NE(action, nullptr) << caption.toStdString();
        action->trigger();
    }

    // Types a student into the editor of the current record, on two pages.
    void typeStudent(const QString& name, const QString& vorname, const QString& klasse,
                     const QString& points)
    {
        showPage(EditorWidget::kPersonPage);
        retype(QStringLiteral("Name"), name);
        retype(QStringLiteral("Vorname"), vorname);
        find<QLineEdit>(QStringLiteral("Geburtsdatum"))->setCursorPosition(0);
        type(find<QLineEdit>(QStringLiteral("Geburtsdatum")), QStringLiteral("120306"));
        retypeBox(QStringLiteral("Klasse"), klasse);
        showPage(EditorWidget::kCoursesPage);
        find<QComboBox>(QStringLiteral("Fachname4"))->setCurrentText(QStringLiteral("Englisch"));
        retype(QStringLiteral("Bewertung4_1"), points);
        click(QStringLiteral("Anrechnung4_1"));
    }

    QString shownName() const { return find<QLineEdit>(QStringLiteral("Name"))->text(); }
};

TEST_F(EndToEndTest, EditNavigateSortDeleteRestoreSaveAndReopen)
{
    window->show();
    typeStudent(QStringLiteral("Zander"), QStringLiteral("Lea"), QStringLiteral("12a"), QStringLiteral("11"));
    click(QStringLiteral("Einfuegen"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Name"))->text(), QStringLiteral(" ???"));
    typeStudent(QStringLiteral("Meyer"), QStringLiteral("Max"), QStringLiteral("12b"), QStringLiteral("07"));
    click(QStringLiteral("Einfuegen"));
    typeStudent(QStringLiteral("Adler"), QStringLiteral("Anna"), QStringLiteral("12a"), QStringLiteral("14"));
    click(QStringLiteral("Erster"));
    EXPECT_EQ(listLines(), (QStringList{QStringLiteral("Zander, Lea"), QStringLiteral("Meyer, Max"),
                                        QStringLiteral("Adler, Anna")}));

    // Navigation
    EXPECT_EQ(shownName(), QStringLiteral("Zander"));
    EXPECT_FALSE(find<QToolButton>(QStringLiteral("Vorheriger"))->isEnabled());
    click(QStringLiteral("Naechster"));
    EXPECT_EQ(shownName(), QStringLiteral("Meyer"));
    click(QStringLiteral("Letzter"));
    EXPECT_EQ(shownName(), QStringLiteral("Adler"));
    EXPECT_FALSE(find<QToolButton>(QStringLiteral("Naechster"))->isEnabled());
    click(QStringLiteral("SprungHoch"));
    EXPECT_EQ(session.database.currentIndex(), 0);

    // Sorting by name keeps the current position, which now holds Adler.
    menu(QStringLiteral("nach Name aufsteigend (A-->Z)"));
    EXPECT_EQ(listLines(), (QStringList{QStringLiteral("Adler, Anna"), QStringLiteral("Meyer, Max"),
                                        QStringLiteral("Zander, Lea")}));
    EXPECT_EQ(shownName(), QStringLiteral("Adler"));

    // Deleting Meyer moves him behind the others and out of the list.
    chooseLine(1);
    const StudentRecord meyer = session.database.records()[1];
    dialogs.answerNext(true);
    click(QStringLiteral("Loeschen"));
    EXPECT_EQ(dialogs.texts().back(),
              QStringLiteral("Soll der aktuelle Schüler / Datensatz: \r[Max Meyer]\rgelöscht werden?"));
    EXPECT_EQ(listLines(), (QStringList{QStringLiteral("Adler, Anna"), QStringLiteral("Zander, Lea")}));

    // Shown again through the program settings, he is brought back.
    window->setDialogRunner([this](QDialog& dialog) {
        dialog.findChild<QAbstractButton*>(QStringLiteral("Option0"))->click();  // auch gelöschte zeigen
        dialog.findChild<QAbstractButton*>(QStringLiteral("Beenden"))->click();
        return dialog.result();
    });
    menu(QStringLiteral("&Programm-Einstellungen"));
    ASSERT_EQ(listLines().size(), 3);
    chooseLine(2);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Zurueckholen"))->isEnabled());
    click(QStringLiteral("Zurueckholen"));
    EXPECT_EQ(session.database.activeCount(), 3);
    EXPECT_EQ(std::memcmp(&session.database.records()[2], &meyer, sizeof meyer), 0);
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Geaendert"))->isVisible());

    // Saving unnamed data asks for a name.
    const QString path = folder.filePath(QStringLiteral("Jahrgang.ORK"));
    dialogs.chooseNextFileToSave(path);
    menu(QStringLiteral("&Speichern"));
    EXPECT_TRUE(dialogs.texts().back().startsWith(QStringLiteral("Verwenden Sie für Ihre Daten")));
    EXPECT_FALSE(session.database.dirty());
    EXPECT_FALSE(find<QLineEdit>(QStringLiteral("Geaendert"))->isVisible());
    EXPECT_EQ(find<QLabel>(QStringLiteral("Dateiname"))->text(), QStringLiteral("Jahrgang.ORK"));
    const QByteArray saved = fileBytes(path);
    ASSERT_EQ(saved.size(), 20 + 3 * qsizetype(sizeof(StudentRecord)));
    const std::vector<StudentRecord> before = session.database.records();
    EXPECT_EQ(before[0].Name.get(), "Adler");
    EXPECT_EQ(before[0].Geburtsdatum.get(), "12.03.06");
    EXPECT_EQ(before[0].Klasse.get(), "12a");
    EXPECT_EQ(before[0].row(4).Fachname.get(), "Englisch");
    EXPECT_EQ(before[0].row(4).Semesterdaten[0].Bewertung.get(), "14");
    EXPECT_EQ(before[0].row(4).Semesterdaten[0].Anrechnung, 1);

    // A new database, then the saved file opened again.
    menu(QStringLiteral("&Neu"));
    EXPECT_EQ(listLines(), QStringList{QStringLiteral(" ???, ")});
    dialogs.chooseNextFileToOpen(path);
    menu(QStringLiteral("&Öffnen..."));
    ASSERT_EQ(session.database.records().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::memcmp(&session.database.records()[i], &before[i], sizeof before[i]), 0)
            << "record " << i;
    // Meyer came back behind the others.
    EXPECT_EQ(listLines(), (QStringList{QStringLiteral("Adler, Anna"), QStringLiteral("Zander, Lea"),
                                        QStringLiteral("Meyer, Max")}));
    EXPECT_EQ(shownName(), QStringLiteral("Adler"));
    // The backup is written in the background once the window is back in its event loop.
    windowUi.waitForBackground();
    EXPECT_EQ(fileBytes(path + QStringLiteral(".BAK")), saved);

    // Browsing the pages and saving again writes the same bytes.
    for (int page = 0; page < window->editor()->tabs()->count(); ++page)
        window->editor()->tabs()->setCurrentIndex(page);
    click(QStringLiteral("Naechster"));
    menu(QStringLiteral("&Speichern"));
    EXPECT_EQ(fileBytes(path), saved);
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

}  // namespace
