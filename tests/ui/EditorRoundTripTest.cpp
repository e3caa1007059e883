#include <QClipboard>
#include <QTabWidget>
#include <cstring>

#include "GuiTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using EditorRoundTripTest = GuiTest;

// Moving through the records and the pages without typing anything stores every record back
// byte for byte, whatever it holds: values missing from the selection lists, flags of 5,
// dates in another form, texts the controls would normalise.
TEST_F(EditorRoundTripTest, BrowsingNeverChangesAByte)
{
    StudentRecord rich = RichTestRecord(defaults, 3);
    SetText(rich.row(7).Fachname, "Kunst und Gestaltung");
    SetText(rich.row(8).Kursname, "LK-Bio");
    const std::vector<StudentRecord> originals = {BlankTestRecord(defaults, 1), rich, NoiseTestRecord(11),
                                                  NoiseTestRecord(12), RichTestRecord(defaults, 4)};
    useRecords(originals);

    QTabWidget* tabs = window->editor()->tabs();
    for (int pass = 0; pass < 2; ++pass) {
        for (int line = 0; line < listLines().size(); ++line) {
            chooseLine(line);
            ASSERT_EQ(session.database.currentIndex(), line);
            for (int page = 0; page < tabs->count(); ++page)
                tabs->setCurrentIndex((page + line) % tabs->count());
            window->storeEditor();
        }
    }
    click(QStringLiteral("Uebernehmen"));
    chooseLine(0);

    for (std::size_t i = 0; i < originals.size(); ++i)
        EXPECT_EQ(std::memcmp(&session.database.records()[i], &originals[i], sizeof originals[i]), 0)
            << "record " << i;
    EXPECT_FALSE(session.database.dirty());
    EXPECT_TRUE(dialogs.shown.empty());
}

// The controls show what the record holds, including values that are in no list.
TEST_F(EditorRoundTripTest, UnlistedValuesAreShown)
{
    useRecords({RichTestRecord(defaults)});
    EXPECT_EQ(find<QComboBox>(QStringLiteral("Klasse"))->currentText(), QStringLiteral("12Z9"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("Fachname6"))->currentText(), QStringLiteral("Astrologie"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("vonJahrgang2"))->currentText(), QStringLiteral("7"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("Abschlussart2"))->currentText(),
              QStringLiteral("Großes Latinum"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("GymnOberstufeVon"))->text(), QStringLiteral("2003-08-01"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Geburtsdatum"))->text(), QStringLiteral("03.02.05"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("zurueckSemester1"))->text(), QStringLiteral("2"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("zurueckBewertung4_2"))->text(), QStringLiteral("10"));

    // A choice from the list replaces the unlisted value.
    find<QComboBox>(QStringLiteral("vonJahrgang2"))->setCurrentText(QStringLiteral("07"));
    click(QStringLiteral("Uebernehmen"));
    EXPECT_EQ(session.database.records()[0].Fremdsprachen[1].vonJahrgang.get(), "07");
    EXPECT_EQ(find<QComboBox>(QStringLiteral("vonJahrgang2"))->count(), 13);
}

// Clearing a date stores the empty date; a partly typed date keeps its places.
TEST_F(EditorRoundTripTest, DatesFollowTheInputMask)
{
    StudentRecord record = BlankTestRecord(defaults);
    SetText(record.Geburtsdatum, "03.02.05");
    SetText(record.GymnOberstufeBis, "31.07.05");
    useRecords({record});
    auto* birth = find<QLineEdit>(QStringLiteral("Geburtsdatum"));
    birth->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(birth, &del);
    auto* until = find<QLineEdit>(QStringLiteral("GymnOberstufeBis"));
    until->setCursorPosition(6);
    type(until, QStringLiteral("6"));
    click(QStringLiteral("Uebernehmen"));
    EXPECT_EQ(session.database.records()[0].Geburtsdatum.get(), "");
    EXPECT_EQ(session.database.records()[0].GymnOberstufeBis.get(), "31.07.65");
}

// Eight digits typed into the mask, or a date with a four-digit year pasted, keep their year.
TEST_F(EditorRoundTripTest, FourDigitYearsTypedOrPastedKeepTheirYear)
{
    useRecords({BlankTestRecord(defaults)});
    auto* birth = find<QLineEdit>(QStringLiteral("Geburtsdatum"));
    birth->setCursorPosition(0);
    type(birth, QStringLiteral("05092007"));
    EXPECT_EQ(birth->text(), QStringLiteral("05.09.07"));
    click(QStringLiteral("Uebernehmen"));
    EXPECT_EQ(session.database.records()[0].Geburtsdatum.get(), "05.09.07");

    QApplication::clipboard()->setText(QStringLiteral("5.9.2006"));
    birth->selectAll();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(birth, &paste);
    EXPECT_EQ(birth->text(), QStringLiteral("05.09.06"));
    click(QStringLiteral("Uebernehmen"));
    EXPECT_EQ(session.database.records()[0].Geburtsdatum.get(), "05.09.06");
}

// Editing a remark keeps the characters the person did not touch.
TEST_F(EditorRoundTripTest, EditedRemarksKeepTheirCharacters)
{
    useRecords({RichTestRecord(defaults)});
    showPage(EditorWidget::kAbiturPage);
    append(QStringLiteral("Bemerkungen"), QStringLiteral("\nneu"));
    click(QStringLiteral("Uebernehmen"));
    EXPECT_EQ(ArrayToText(session.database.records()[0].Bemerkungen, 1000),
              cp1252::fromUtf8("Zeile eins\r\nZeile zwei mit\u00A0Leerzeichen\tund Tab\r\nneu"));
}

}  // namespace
