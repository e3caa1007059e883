// The settings and list dialogs run from the main window's menus: what is typed and ticked
// reaches the session and its files through the dialog models, "Abbrechen" changes nothing,
// and the window follows what was stored.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>
#include <cstring>
#include <functional>

#include "GuiTestSupport.h"
#include "exchange/DigitalesZeugnisIni.h"
#include "storage/AbiturDefinitionsFile.h"
#include "storage/CatalogueFile.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SchoolListFiles.h"
#include "storage/SettingsFiles.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Menu captions as the menu shows them, & marks included; runDialog finds the menu entry by this
// text.
const QString kProgramSettings = QStringLiteral("&Programm-Einstellungen");
const QString kSchoolSettings = QStringLiteral("&Schul-Einstellungen");
const QString kAbiturSettings = QStringLiteral("&Abitur-Einstellungen");
const QString kSubjectSettings = QStringLiteral("&Fächer-Einstellungen");
const QString kClassList = QStringLiteral("Klassen-Liste");

// The raw bytes of a value; the tests compare them with the settings files, so a file equal to
// them holds the struct exactly as it lies in memory.
template <typename T> QByteArray bytesOf(const T& value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// Fixture that opens a dialog from the menu bar and works it through its controls' object names
// while it is shown.
class SettingsDialogsTest : public GuiTest {
protected:
    // Chooses the menu entry `caption`; `drive` works the dialog as a person would and closes it.
    void runDialog(const QString& caption, const std::function<void()>& drive)
    {
        // Replaces the modal run: the dialog is shown, worked by `drive`, hidden and answers with
        // its result. `drive` is captured by reference, which works because trigger runs the
        // dialog before runDialog returns.
        window->setDialogRunner([this, &drive](QDialog& dialog) {
            shownDialog = &dialog;
            dialog.show();  // Return reaches only a visible default button
            drive();
            dialog.hide();
            // Reset so that control() finds nothing once the dialog has closed.
            shownDialog = nullptr;
            // Rejected unless a button accepted the dialog, because a QDialog starts with result
            // 0.
            return dialog.result();
        });
        QAction* entry = findAction(window->menuBar()->actions(), caption);
        // ASSERT only ends runDialog, so the test goes on with its next step.
        ASSERT_NE(entry, nullptr) << caption.toStdString();
        entry->trigger();
    }

    template <typename T> T* control(const QString& objectName) const
    {
        // A null result also records a failure that names the object.
        T* widget = shownDialog ? shownDialog->findChild<T*>(objectName) : nullptr;
        EXPECT_NE(widget, nullptr) << objectName.toStdString();
        return widget;
    }

    void retypeIn(const QString& objectName, const QString& text)
    {
        auto* line = control<QLineEdit>(objectName);
        // Selecting all first makes the typed text replace the old text instead of adding to it.
        line->selectAll();
        type(line, text);
    }

    void press(const QString& objectName) { control<QAbstractButton>(objectName)->click(); }

    bool programFileExists(const QString& name) const { return QFile::exists(session.programFile(name)); }
    QByteArray programFileBytes(const QString& name) const
    {
        QFile file(session.programFile(name));
        // An empty array stands for a missing or unreadable file, which never equals the bytes of
        // a struct.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QDialog* shownDialog = nullptr;
};

TEST_F(SettingsDialogsTest, ProgramSettingsAreStoredAndShownByTheIndicator)
{
    // Copy of the settings taken to show that "Abbrechen" leaves them byte for byte as they were.
    const ProgramSettings before = session.programSettings;
    // Each press toggles a box, so the same lambda switches Option0 from 0 to 1 and Option3 from 1
    // to 0, as the checks after the second run show.
    auto change = [this] {
        press(QStringLiteral("Option0"));  // auch gelöschte Datensätze zeigen
        press(QStringLiteral("Option3"));  // alle Test-Ergebnisse anzeigen
        control<QComboBox>(QStringLiteral("AlarmSchwelle"))->setCurrentIndex(2);
    };
    runDialog(kProgramSettings, [&] {
        change();
        press(QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(bytesOf(session.programSettings), bytesOf(before));
    EXPECT_FALSE(programFileExists(kProgramSettingsFile));
    // After the cancel the main window's indicator still shows " A"; after threshold 2 is stored
    // it shows " F".
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Alarmstufe"))->text(), QStringLiteral(" A"));

    runDialog(kProgramSettings, [&] {
        // Option3 is ticked when the dialog opens, so the press in change() clears it.
        EXPECT_TRUE(control<QCheckBox>(QStringLiteral("Option3"))->isChecked());
        change();
        press(QStringLiteral("Beenden"));
    });
    EXPECT_EQ(session.programSettings.zeigeGeloeschte, 1);
    EXPECT_EQ(session.programSettings.alleTestergebnisse, 0);
    EXPECT_EQ(session.programSettings.AlarmSchwelle, 2);
    EXPECT_EQ(programFileBytes(kProgramSettingsFile), bytesOf(session.programSettings));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Alarmstufe"))->text(), QStringLiteral(" F"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsDialogsTest, SchoolSettingsAndTheSchoolsNames)
{
    const SchoolSettings before = session.schoolSettings;
    auto fill = [this] {
        retypeIn(QStringLiteral("Schulort"), QStringLiteral("Neustrelitz"));
        retypeIn(QStringLiteral("Zeugnisname"), QStringLiteral("Carolinum Neustrelitz"));
        retypeIn(QStringLiteral("NameReserve"), QStringLiteral("Gymnasium Carolinum"));
        retypeIn(QStringLiteral("Kurzname"), QStringLiteral("Carolinum"));
        press(QStringLiteral("SportGymnasium"));
    };
    runDialog(kSchoolSettings, [&] {
        fill();
        press(QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(bytesOf(session.schoolSettings), bytesOf(before));
    // The short name is kept in the school identity and not in the settings struct, so it is
    // checked on its own.
    EXPECT_EQ(session.schoolIdentity.Kurzname, "Gymnasium am Dom");
    EXPECT_FALSE(programFileExists(kSchoolSettingsFile));
    EXPECT_FALSE(programFileExists(kSchoolIdentityFile));

    runDialog(kSchoolSettings, [&] {
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("Kurzname"))->text(), QStringLiteral("Gymnasium am Dom"));
        fill();
        press(QStringLiteral("Beenden"));
    });
    EXPECT_EQ(session.schoolSettings.Schulort.get(), "Neustrelitz");
    EXPECT_EQ(session.schoolSettings.SportGymnasium, 1);
    EXPECT_EQ(session.schoolSettings.KunstSchule, 1);
    // The settings file is checked byte for byte, the identity file only for its existence.
    EXPECT_EQ(programFileBytes(kSchoolSettingsFile), bytesOf(session.schoolSettings));
    EXPECT_EQ(session.schoolIdentity.Zeugnisname, "Carolinum Neustrelitz");
    EXPECT_EQ(session.schoolIdentity.NameReserve, "Gymnasium Carolinum");
    EXPECT_TRUE(programFileExists(kSchoolIdentityFile));
    // The main window's label follows the stored short name.
    EXPECT_EQ(find<QLabel>(QStringLiteral("Schulkurzname"))->text(), QStringLiteral("Carolinum"));
    // The rebuilt catalogue offers Sport as a main subject in row 6.
    showPage(EditorWidget::kCoursesPage);
    // Ticking SportGymnasium rebuilds the subject catalogue; findText gives -1 when Sport is not
    // offered.
    EXPECT_GE(find<QComboBox>(QStringLiteral("Fachname6"))->findText(QStringLiteral("Sport")), 0);
}

TEST_F(SettingsDialogsTest, TheDigitalCertificatePageWritesItsFileAndRefusesAWrongPostcode)
{
    runDialog(kSchoolSettings, [&] {
        retypeIn(QStringLiteral("Schulnummer"), QStringLiteral("75123"));
        // Four digits are refused when "Beenden" is pressed; the dialog stays open until five are
        // typed.
        retypeIn(QStringLiteral("Postleitzahl"), QStringLiteral("1805"));
        control<QComboBox>(QStringLiteral("Bundesland"))->setCurrentIndex(4);  // 05 Nordrhein-Westfalen
        press(QStringLiteral("Beenden"));
        EXPECT_TRUE(shownDialog->isVisible());  // the postcode keeps the dialog open
        retypeIn(QStringLiteral("Postleitzahl"), QStringLiteral("18055"));
        press(QStringLiteral("Beenden"));
    });
    ASSERT_FALSE(dialogs.shown.empty());
    // The first recorded message quotes the refused postcode.
    EXPECT_TRUE(dialogs.shown.front().text.contains(QStringLiteral("Postleitzahl \"1805\"")));
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(session.programFile(kDigitalesZeugnisFile));
    // An empty message means the file was read without complaint.
    EXPECT_TRUE(read.message.isEmpty());
    EXPECT_EQ(read.settings.Schulnummer, QStringLiteral("75123"));
    EXPECT_EQ(read.settings.Bundesland, QStringLiteral("05"));
    EXPECT_EQ(read.settings.Postleitzahl, QStringLiteral("18055"));
}

TEST_F(SettingsDialogsTest, AbiturSettingsRefuseANonNumberAndSave)
{
    runDialog(kAbiturSettings, [&] {
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("MindestWochenstunden"))->text(), QStringLiteral("36"));
        retypeIn(QStringLiteral("MindestWochenstunden"), QStringLiteral("3x"));
        press(QStringLiteral("SpeichernUndBeenden"));
        // The dialog is not accepted while the field holds no number, so its result is still
        // Rejected.
        EXPECT_EQ(shownDialog->result(), QDialog::Rejected);  // still open
        press(QStringLiteral("Abbrechen"));
    });
    // Exactly one message, quoting the refused text.
    EXPECT_EQ(dialogs.texts(), std::vector<QString>{QStringLiteral("\"3x\" ist keine gültige ganze Zahl!")});
    EXPECT_EQ(session.definitions.MindestWochenstunden, 36);
    EXPECT_FALSE(programFileExists(kAbiturDefinitionsFile));

    runDialog(kAbiturSettings, [&] {
        retypeIn(QStringLiteral("MindestWochenstunden"), QStringLiteral("34"));
        press(QStringLiteral("SpeichernUndBeenden"));
    });
    EXPECT_EQ(session.definitions.MindestWochenstunden, 34);
    EXPECT_EQ(programFileBytes(kAbiturDefinitionsFile), bytesOf(session.definitions));
}

TEST_F(SettingsDialogsTest, SubjectSettingsCancelAndFinish)
{
    const SubjectCatalogue before = session.catalogue;
    auto renameEntry3 = [this] {
        // The spin box chooses the catalogue entry shown in the fields; entry 3 is Deutsch.
        control<QSpinBox>(QStringLiteral("Nummer"))->setValue(3);
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("Fachname"))->text(), QStringLiteral("Deutsch"));
        retypeIn(QStringLiteral("Fachname"), QStringLiteral("Deutsch (bilingual)"));
        retypeIn(QStringLiteral("StundenNormal"), QStringLiteral("3"));
    };
    runDialog(kSubjectSettings, [&] {
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("Fachname"))->text(), QStringLiteral("Biologie"));
        renameEntry3();
        // The edits to entry 3 are stored in the dialog's working copy when another entry is
        // chosen, and are dropped by "Abbrechen" like the restore of the defaults.
        control<QSpinBox>(QStringLiteral("Nummer"))->setValue(4);  // stores entry 3
        press(QStringLiteral("StandardEinstellen"));
        press(QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(bytesOf(session.catalogue), bytesOf(before));
    EXPECT_FALSE(programFileExists(kCatalogueFile));

    runDialog(kSubjectSettings, [&] {
        // The dialog opens on the entry shown last.
        EXPECT_EQ(control<QSpinBox>(QStringLiteral("Nummer"))->value(), 4);
        renameEntry3();
        press(QStringLiteral("Beenden"));
    });
    // catalogue[3] is the entry shown as number 3 in the dialog.
    EXPECT_EQ(session.catalogue[3].Fachname.get(), "Deutsch (bilingual)");
    EXPECT_EQ(session.catalogue[3].StundenNormal, 3);
    EXPECT_EQ(programFileBytes(kCatalogueFile), bytesOf(session.catalogue));
    showPage(EditorWidget::kCoursesPage);
    // The first choice in row 1's box is the renamed Deutsch entry, so the courses page was
    // rebuilt from the new catalogue.
    EXPECT_EQ(find<QComboBox>(QStringLiteral("Fachname1"))->itemText(0),
              QStringLiteral("Deutsch (bilingual)"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsDialogsTest, ClassListIsWrittenAndOfferedByTheBoxes)
{
    // A known file of two classes is written first, so the cancelled run can be checked against
    // its exact bytes.
    ASSERT_TRUE(WriteListFile(session.programFile(kClassListFile), {"12a", "12b"}));
    const QByteArray written = programFileBytes(kClassListFile);
    runDialog(kClassList, [&] {
        type(control<QLineEdit>(QStringLiteral("Eingabe")), QStringLiteral("12c\n"));
        control<QListWidget>(QStringLiteral("Liste"))->setCurrentRow(0);
        press(QStringLiteral("EintragLoeschen"));
        press(QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(programFileBytes(kClassListFile), written);

    runDialog(kClassList, [&] {
        auto* list = control<QListWidget>(QStringLiteral("Liste"));
        ASSERT_EQ(list->count(), 2);
        // Return in the input line takes the class; a class already listed is not doubled.
        type(control<QLineEdit>(QStringLiteral("Eingabe")), QStringLiteral("12c\n12a\n"));
        EXPECT_EQ(list->count(), 3);
        // Row 0 is "12a", which leaves "12b" and "12c".
        list->setCurrentRow(0);
        press(QStringLiteral("EintragLoeschen"));
        press(QStringLiteral("Beenden"));
    });
    // The list file has one class per line, each ended by CR LF.
    EXPECT_EQ(programFileBytes(kClassListFile), QByteArray("12b\r\n12c\r\n"));
    EXPECT_EQ(session.lists.classes, (std::vector<std::string>{"12b", "12c"}));
    auto* box = find<QComboBox>(QStringLiteral("Klasse"));
    // The class box on the main window now offers the two stored classes.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), QStringLiteral("12c"));
}

// Every dialog can be worked from the keyboard: no two of its controls share an accelerator.
TEST_F(SettingsDialogsTest, AcceleratorsAreUniqueInEveryDialog)
{
    const QStringList captions = {
        kProgramSettings,
        kSchoolSettings,
        kAbiturSettings,
        kSubjectSettings,
        kClassList,
        QStringLiteral("Tutoren-Liste"),
        QStringLiteral("Liste abgeschlossener Fächer"),
    };
    for (const QString& caption : captions) {
        runDialog(caption, [&] {
            SCOPED_TRACE(shownDialog->windowTitle().toStdString());
            QStringList texts;
            // All buttons count; labels count only when they have a buddy, since only then does
            // their accelerator move the focus.
            for (QAbstractButton* button : shownDialog->findChildren<QAbstractButton*>())
                texts << button->text();
            for (QLabel* label : shownDialog->findChildren<QLabel*>()) {
                if (label->buddy())
                    texts << label->text();
            }
            QMap<QChar, QString> used;
            for (const QString& text : texts) {
                // Only the first & of a text is read; a text without one, or ending in it, has no
                // accelerator.
                const qsizetype mark = text.indexOf(QLatin1Char('&'));
                if (mark < 0 || mark + 1 >= text.size())
                    continue;
                // Lower case, so "&Beenden" and "&bearbeiten" both give 'b' and the second is
                // reported together with the first.
                const QChar letter = text[mark + 1].toLower();
                EXPECT_FALSE(used.contains(letter))
                    << text.toStdString() << " / " << used.value(letter).toStdString();
                used.insert(letter, text);
            }
            // Each dialog is closed without change before the next caption is run.
            press(QStringLiteral("Abbrechen"));
        });
    }
}

}  // namespace
