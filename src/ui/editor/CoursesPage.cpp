/*
 * Builds the subject grid: per row the subject, main-subject and introductory marks, course, four
 * semesters of points with credit marks, exam choices, results, double weighting and BLL. Below it
 * come test buttons and two lines of command buttons. Number and subject columns sit in a fixed
 * grid, and the others in a second grid with the same row indices that scrolls sideways.
 * showFields and collectFields copy between these widgets and EditorFields. Subject edits,
 * main-subject clicks and test buttons are reported through the subjectChanged, hauptfachClicked
 * and requested signals.
 */
#include "ui/editor/CoursesPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "ui/editor/ColumnNavigator.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/editor/ReflowColumns.h"
#include "ui/editor/SidewaysScroller.h"

namespace velmora {

namespace {

// What each row is meant for (shown as the hint of the row).
const char* const kRowMeanings[kEditorSubjectRows] = {
    "1. Hauptfach: Deutsch (oder Äquivalent (1. oblig. HF))",
    "2. Hauptfach: Mathematik (oder Äquivalent (2. oblig. HF))",
    "3. Hauptfach: Geschichte und Politische Bildung (oder Äquivalent (3. oblig. HF))",
    "4. Hauptfach: höchstrangige Fremdsprache",
    "5. Hauptfach: eine Naturwissenschaft",
    "6. Hauptfach: weitere Fremdsprache, Naturwissenschaft oder zusätzlich genehmigtes Hauptfach",
    "Kunst und Gestaltung oder Musik",
    "Religion oder Philosophie",
    "Sport",
    "weiteres Fach",
    "weiteres Fach",
    "weiteres Fach",
    "weiteres Fach",
    "weiteres Fach",
    "weiteres Fach",
};

// Logical columns of the whole grid. With the formula below, semester 3 has points in column 9 and
// its credit mark in 10. The later columns are written exam 13, oral exam 14, written result 15,
// oral result 16, practical result 17, double 18 and BLL 19.
enum Column {
    kNumberColumn,
    kSubjectColumn,
    kMainColumn,
    kIntroColumn,
    kCourseColumn,
    kFirstSemesterColumn,  // points and crediting mark of semester s at 5 + 2 (s - 1)
    kWrittenExamColumn = kFirstSemesterColumn + 8,
    kOralExamColumn,
    kWrittenResultColumn,
    kOralResultColumn,
    kPracticalResultColumn,
    kDoubleColumn,
    kBllColumn,
};

QCheckBox* gridCheck(const QString& objectName, const QString& hint, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(objectName);
    if (!hint.isEmpty())
        SetHint(box, hint);
    return box;
}

// The hint is always set, since each result field is given a description of its examination.
PointsField* resultField(const QString& objectName, const QString& hint, QWidget* parent)
{
    auto* field = new PointsField(objectName, parent);
    SetHint(field, hint);
    // A hidden result keeps its place, so the columns stay aligned.
    QSizePolicy policy = field->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    field->setSizePolicy(policy);
    return field;
}

// Captions are centred and bottom-aligned, so a short caption stays next to the cells below when
// the header row is taller.
QLabel* header(const QString& text, QWidget* parent, const QString& hint = {})
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    if (!hint.isEmpty())
        SetHint(label, hint);
    return label;
}

}  // namespace

CoursesPage::CoursesPage(QWidget* parent) : EditorPage(parent)
{
    // The stretch between the grid and the commands pushes the commands to the bottom of the page.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeGrid());
    layout->addStretch();
    layout->addWidget(makeCommands());
}

QWidget* CoursesPage::makeGrid()
{
    // The row numbers and subjects stay in view; the columns right of them scroll sideways
    // when the window is too narrow for the whole grid.
    auto* grid = new QWidget(this);
    auto* fixedPart = new QWidget(grid);
    auto* fixedLayout = new QGridLayout(fixedPart);
    auto* scrolledPart = new QWidget(grid);
    auto* scrolledLayout = new QGridLayout(scrolledPart);
    for (QGridLayout* part : {fixedLayout, scrolledLayout}) {
        part->setContentsMargins(0, 0, 0, 0);
        // Narrow gaps: on a 1024-pixel screen every column stays in view.
        part->setHorizontalSpacing(3);
        part->setVerticalSpacing(2);
    }
    auto place = [&](QWidget* widget, int row, int column, int rowSpan = 1, int columnSpan = 1,
                     Qt::Alignment alignment = Qt::Alignment()) {
        // Columns before kMainColumn go to the fixed grid, and the rest to the scrolled grid
        // shifted by kMainColumn. For example, kCourseColumn (4) becomes scrolled column 2. Both
        // grids use the same row numbers, which keeps the two halves of each line level.
        if (column < kMainColumn)
            fixedLayout->addWidget(widget, row, column, rowSpan, columnSpan, alignment);
        else
            scrolledLayout->addWidget(widget, row, column - kMainColumn, rowSpan, columnSpan, alignment);
    };

    const QString hauptfachHint = QStringLiteral("Fach als Hauptfach?");
    const QString introHint =
        QStringLiteral("Fach mind. 1 Halbjahr in der Einf.-Phase belegt (od. Ausnahme lt. VO)");
    const QString writtenHint = QStringLiteral("schriftliche Prüfung in diesem Fach");
    const QString oralHint = QStringLiteral("mündliche Prüfung in diesem Fach");
    const QString doubleHint = QStringLiteral("Fach doppelt werten lassen / auf Leistungskursniveau");
    const QString bllHint = QStringLiteral("besondere Lernleistung in diesem Fach");
    const QString creditHint = QStringLiteral("Semesterleistung für das Abitur einbringen (anrechnen)");

    // Two header lines: groups above, the columns below.
    place(header(QStringLiteral("Semester-Bewertungen"), grid), 0, kFirstSemesterColumn, 1, 8);
    place(header(QStringLiteral("Prüfung"), grid), 0, kWrittenExamColumn, 1, 2);
    place(header(QStringLiteral("Prüf.-Bewertung"), grid), 0, kWrittenResultColumn, 1, 3);
    // The upper header line has no text on the fixed side; it keeps its height all the same.
    place(header(QStringLiteral(" "), grid), 0, kSubjectColumn);
    place(header(QStringLiteral("Fächer"), grid), 1, kSubjectColumn);
    place(header(QStringLiteral("HF"), grid, hauptfachHint), 1, kMainColumn);
    place(header(QStringLiteral("Einf.-Ph. "), grid, introHint), 1, kIntroColumn);
    place(header(QStringLiteral("Kurs / Kl."), grid), 1, kCourseColumn);
    // Each semester caption spans two columns, covering the points field and its credit mark.
    for (int semester = 1; semester <= 4; ++semester) {
        place(header(QStringLiteral("Sem.") + QString::number(semester), grid), 1,
              kFirstSemesterColumn + 2 * (semester - 1), 1, 2);
    }
    place(header(QStringLiteral("schr."), grid, writtenHint), 1, kWrittenExamColumn);
    place(header(QStringLiteral("mdl."), grid, oralHint), 1, kOralExamColumn);
    place(header(QStringLiteral("schr."), grid), 1, kWrittenResultColumn);
    place(header(QStringLiteral("mdl."), grid), 1, kOralResultColumn);
    place(header(QStringLiteral("prkt."), grid), 1, kPracticalResultColumn);
    place(header(QStringLiteral("2x"), grid, doubleHint), 1, kDoubleColumn);
    place(header(QStringLiteral("BLL"), grid, bllHint), 1, kBllColumn);

    for (int index = 0; index < kEditorSubjectRows; ++index) {
        const int rowNumber = index + 1;
        const QString n = QString::number(rowNumber);
        // A thin gap after the six main subjects and after sport.
        const int gridRow = index + 2 + (rowNumber > 6 ? 1 : 0) + (rowNumber > 9 ? 1 : 0);
        Row& row = rows_[index];
        const QString meaning = QString::fromUtf8(kRowMeanings[index]);

        row.number = new QLabel(n, grid);
        row.number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetHint(row.number, meaning);
        row.fachname =
            new ChoiceBox(true, FieldLength(&SubjectSlot::Fachname), QStringLiteral("Fachname") + n, grid);
        row.fachname->setMinimumContentsLength(12);
        SetHint(row.fachname, meaning);
        row.hauptfach = gridCheck(QStringLiteral("Hauptfach") + n, hauptfachHint, grid);
        row.semesterzahl = gridCheck(QStringLiteral("Semesterzahl") + n, introHint, grid);
        row.kursname =
            new ChoiceBox(true, FieldLength(&SubjectSlot::Kursname), QStringLiteral("Kursname") + n, grid);
        row.kursname->setMinimumContentsLength(4);
        for (int semester = 0; semester < 4; ++semester) {
            const QString s = QString::number(semester + 1);
            row.bewertung[semester] =
                new PointsField(QStringLiteral("Bewertung") + n + QLatin1Char('_') + s, grid);
            SetHint(row.bewertung[semester],
                    QStringLiteral("Bewertung im ") + s + QStringLiteral(". Semester"));
            row.anrechnung[semester] =
                gridCheck(QStringLiteral("Anrechnung") + n + QLatin1Char('_') + s, creditHint, grid);
        }
        row.pruefungSchr = gridCheck(QStringLiteral("Pruefung_schr") + n, writtenHint, grid);
        row.pruefungMdl = gridCheck(QStringLiteral("Pruefung_mdl") + n, oralHint, grid);
        row.bewertungSchr = resultField(QStringLiteral("Bewertung_schr") + n,
                                        QStringLiteral("Bewertung der schriftlichen Prüfung"), grid);
        row.bewertungMdl = resultField(QStringLiteral("Bewertung_mdl") + n,
                                       QStringLiteral("Bewertung der mündlichen Prüfung"), grid);
        row.bewertungPrkt = resultField(QStringLiteral("Bewertung_prkt") + n,
                                        QStringLiteral("Bewertung der praktischen Prüfung"), grid);
        row.doppeltWerten = gridCheck(QStringLiteral("doppeltWerten") + n, doubleHint, grid);
        row.bllFach = gridCheck(QStringLiteral("BLLFach") + n, bllHint, grid);

        place(row.number, gridRow, kNumberColumn);
        place(row.fachname, gridRow, kSubjectColumn);
        place(row.hauptfach, gridRow, kMainColumn, 1, 1, Qt::AlignCenter);
        place(row.semesterzahl, gridRow, kIntroColumn, 1, 1, Qt::AlignCenter);
        place(row.kursname, gridRow, kCourseColumn);
        for (int semester = 0; semester < 4; ++semester) {
            place(row.bewertung[semester], gridRow, kFirstSemesterColumn + 2 * semester);
            place(row.anrechnung[semester], gridRow, kFirstSemesterColumn + 2 * semester + 1);
        }
        place(row.pruefungSchr, gridRow, kWrittenExamColumn, 1, 1, Qt::AlignCenter);
        place(row.pruefungMdl, gridRow, kOralExamColumn, 1, 1, Qt::AlignCenter);
        place(row.bewertungSchr, gridRow, kWrittenResultColumn);
        place(row.bewertungMdl, gridRow, kOralResultColumn);
        place(row.bewertungPrkt, gridRow, kPracticalResultColumn);
        place(row.doppeltWerten, gridRow, kDoubleColumn, 1, 1, Qt::AlignCenter);
        place(row.bllFach, gridRow, kBllColumn, 1, 1, Qt::AlignCenter);

        if (rowNumber == 6 || rowNumber == 9) {
            fixedLayout->setRowMinimumHeight(gridRow + 1, 6);
            scrolledLayout->setRowMinimumHeight(gridRow + 1, 6);
        }

        row.fachname->setAccessibleName(QStringLiteral("Fach in Zeile ") + n);
        // Gives the row's cells their accessible names now, while the subject is still empty. The
        // connection below renews them whenever the subject text changes.
        nameRow(index);
        // setLists and showFields block signals on this box while they set it, so those calls emit
        // no subjectChanged.
        connect(row.fachname, &QComboBox::currentTextChanged, this, [this, index, rowNumber] {
            nameRow(index);
            emit subjectChanged(rowNumber);
        });
        // Uses clicked, not toggled, so setChecked from showFields or showHauptfach does not emit
        // hauptfachClicked.
        connect(row.hauptfach, &QCheckBox::clicked, this,
                [this, rowNumber] { emit hauptfachClicked(rowNumber); });
    }
    // The last subject row is kEditorSubjectRows + 3 (18 for 15 rows). The tests therefore go to
    // kEditorSubjectRows + 5 (row 20), leaving row 19 free.
    placeTestButtons(place, kEditorSubjectRows + 5);
    // Extra width goes to the subject column in the fixed grid and to the course column (scrolled
    // column 2) in the scrolled grid.
    fixedLayout->setColumnStretch(kSubjectColumn, 1);
    scrolledLayout->setColumnStretch(kCourseColumn - kMainColumn, 1);
    // The room kept for the sideways scroll bar stays below the last line.
    scrolledLayout->setRowStretch(scrolledLayout->rowCount(), 1);

    // Tab goes along each row, then to the next one.
    QWidget* previous = nullptr;
    // previous carries over from row to row, so Tab from a row's BLL mark goes on to the next
    // row's subject. The number label is not in the chain.
    for (const Row& row : rows_) {
        QWidget* chain[] = {row.fachname,      row.hauptfach,     row.semesterzahl,  row.kursname,
                            row.bewertung[0],  row.anrechnung[0], row.bewertung[1],  row.anrechnung[1],
                            row.bewertung[2],  row.anrechnung[2], row.bewertung[3],  row.anrechnung[3],
                            row.pruefungSchr,  row.pruefungMdl,   row.bewertungSchr, row.bewertungMdl,
                            row.bewertungPrkt, row.doppeltWerten, row.bllFach};
        for (QWidget* next : chain) {
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
    }

    // Enter and Down go down a column of points, so a semester is typed in one go.
    auto* navigator = new ColumnNavigator(this);
    // Collects one cell per row, top to bottom in rows_ order, which is the order addColumn
    // expects.
    const auto column = [this](auto cellOf) {
        std::vector<QWidget*> cells;
        for (const Row& row : rows_)
            cells.push_back(cellOf(row));
        return cells;
    };
    // Seven navigated columns: the four semester points, then the written, oral and practical
    // results. Results hidden by showFields are passed over by the navigator.
    for (int semester = 0; semester < 4; ++semester)
        navigator->addColumn(column([semester](const Row& row) { return row.bewertung[semester]; }));
    navigator->addColumn(column([](const Row& row) { return row.bewertungSchr; }));
    navigator->addColumn(column([](const Row& row) { return row.bewertungMdl; }));
    navigator->addColumn(column([](const Row& row) { return row.bewertungPrkt; }));

    // Only the scrolled grid goes into the SidewaysScroller. The fixed part stays beside it in the
    // horizontal layout below.
    auto* scroller = new SidewaysScroller(scrolledPart, grid);
    scroller->setAccessibleName(QStringLiteral("Bewertungen und Prüfungen"));
    auto* layout = new QHBoxLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The scrolled columns take the room they need while there is enough; the subjects the rest.
    layout->addWidget(fixedPart, 1, Qt::AlignTop);
    layout->addWidget(scroller, 0, Qt::AlignTop);
    return grid;
}

// Accessible names start with the trimmed subject, or with "Zeile n" when it is empty. This gives
// names such as "Mathematik: Punkte 2. Semester" or "Zeile 3: Hauptfach". They must be renewed
// whenever the subject changes.
void CoursesPage::nameRow(int index)
{
    Row& row = rows_[index];
    const QString subject = row.fachname->currentText().trimmed();
    const QString of = (subject.isEmpty() ? QStringLiteral("Zeile ") + QString::number(index + 1) : subject) +
                       QStringLiteral(": ");
    const std::pair<QWidget*, const char*> cells[] = {
        {row.hauptfach, "Hauptfach"},
        {row.semesterzahl, "in der Einführungsphase belegt"},
        {row.kursname, "Kurs / Klasse"},
        {row.bewertung[0], "Punkte 1. Semester"},
        {row.anrechnung[0], "1. Semester einbringen"},
        {row.bewertung[1], "Punkte 2. Semester"},
        {row.anrechnung[1], "2. Semester einbringen"},
        {row.bewertung[2], "Punkte 3. Semester"},
        {row.anrechnung[2], "3. Semester einbringen"},
        {row.bewertung[3], "Punkte 4. Semester"},
        {row.anrechnung[3], "4. Semester einbringen"},
        {row.pruefungSchr, "schriftliche Prüfung"},
        {row.pruefungMdl, "mündliche Prüfung"},
        {row.bewertungSchr, "Punkte schriftliche Prüfung"},
        {row.bewertungMdl, "Punkte mündliche Prüfung"},
        {row.bewertungPrkt, "Punkte praktische Prüfung"},
        {row.doppeltWerten, "doppelt werten"},
        {row.bllFach, "besondere Lernleistung"},
    };
    for (const auto& [cell, what] : cells)
        cell->setAccessibleName(of + QString::fromUtf8(what));
}

// Buttons are placed through the same placer as the grid cells, so they are split between the
// fixed and scrolled grids by logical column.
void CoursesPage::placeTestButtons(const Placer& place, int gridRow)
{
    // Each test stands below the columns it checks: the subjects, semesters 2, 3 and 4, the
    // choice of examinations and the two admissions; the Abitur result at the end.
    struct TestButton {
        const char* caption;
        const char* hint;
        StudentTest test;
        int column;
        int columnSpan;
    };
    // AfterSemester2 covers columns 7–8 (semester 2), AfterSemester3 9–10 and the admission test
    // 11–12 (semester 4). The exam choice covers 13–14, the two admissions 15 and 16, and the
    // Abitur result 18–19.
    const TestButton buttons[] = {
        {"?", "Testen der Fächerauswahl", StudentTest::SubjectChoice, kSubjectColumn, 1},
        {"(2.S.)", "Voraussetzung nach 2. Semester testen", StudentTest::AfterSemester2,
         kFirstSemesterColumn + 2, 2},
        {"(3.S.)", "Voraussetzung nach 3. Semester testen", StudentTest::AfterSemester3,
         kFirstSemesterColumn + 4, 2},
        {"?  ", "Test auf Erfüllung der Voraussetzungen zur Zulassung zum Abitur (n. 4. Sem.)",
         StudentTest::AdmissionPrerequisites, kFirstSemesterColumn + 6, 2},
        {"?", "Wahl der Prüfungsfächer testen", StudentTest::ExamSubjects, kWrittenExamColumn, 2},
        {"?", "Zulassung zu den schriftlichen Prüfungen testen", StudentTest::AdmissionWritten,
         kWrittenResultColumn, 1},
        {"?", "Zulassung zu(r) mündlichen Prüfung(en) testen", StudentTest::AdmissionOral, kOralResultColumn,
         1},
        {"Abi", "Abitur-Ergebnis (Testen und Berechnen)", StudentTest::AbiturResult, kDoubleColumn, 2},
    };
    for (const TestButton& shown : buttons) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(shown.caption));
        // The object name carries the enum's integer value, for example "Test" followed by that
        // number.
        button->setObjectName(QStringLiteral("Test") + QString::number(static_cast<int>(shown.test)));
        SetHint(button, QString::fromUtf8(shown.hint));
        button->setAccessibleName(QString::fromUtf8(shown.hint));
        // buttons is a local array, so the lambda must copy the test value rather than refer to
        // the array element after this function returns.
        const StudentTest test = shown.test;
        connect(button, &QToolButton::clicked, this, [this, test] {
            emit requested({EditorAction::StudentTest, static_cast<int>(test)});
        });
        // The subject-column button is aligned right because the "Testen:" label is placed
        // left-aligned in the same cell.
        place(button, gridRow, shown.column, 1, shown.columnSpan,
              shown.column == kSubjectColumn ? Qt::AlignRight : Qt::AlignCenter);
    }
    auto* label = new QLabel(QStringLiteral("Testen:"), this);
    place(label, gridRow, kSubjectColumn, 1, 1, Qt::AlignLeft);
}

QWidget* CoursesPage::makeCommands()
{
    // Two lines of commands; in a narrow window each group of a line gets a line of its own.
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    hours_ = MakeShownLine(QStringLiteral("Wochenstunden"), box);
    hours_->setAlignment(Qt::AlignCenter);
    // The field is at most as wide as five zeros in its font plus 12 pixels.
    hours_->setMaximumWidth(hours_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    QFont bold = hours_->font();
    bold.setBold(true);
    hours_->setFont(bold);
    auto* hoursLabel = new QLabel(QStringLiteral("Semester-Wochen-Stunden"), box);
    hoursLabel->setBuddy(hours_);

    // Each call makes a new horizontal layout with spacing 6 for one group of commands.
    auto group = [] {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        return row;
    };
    auto* hoursGroup = group();
    hoursGroup->addWidget(hoursLabel);
    hoursGroup->addWidget(hours_);
    auto* introGroup = group();
    introGroup->addWidget(new QLabel(QStringLiteral("Einf.-Phase:"), box));
    introGroup->addWidget(
        actionButton(QStringLiteral("alle belegt"),
                     QStringLiteral("alle Fächer als \"in der Einführungs-Phase belegt\" setzen"),
                     EditorAction::IntroductoryMarksOn));
    introGroup->addWidget(
        actionButton(QStringLiteral("keins belegt"),
                     QStringLiteral("alle Fächer als \"in der Einführungs-Phase belegt\" zurücknehmen"),
                     EditorAction::IntroductoryMarksOff));
    introGroup->addWidget(templateButton(QStringLiteral("(Belegungsmuster Einführungsphase)"),
                                         TemplateField::IntroductoryPattern, 0,
                                         QStringLiteral("VorlageEinfuehrung")));
    auto* coursesGroup = group();
    coursesGroup->addWidget(new QLabel(QStringLiteral("Kurse:"), box));
    coursesGroup->addWidget(actionButton(QStringLiteral("eigene Klasse"),
                                         QStringLiteral("alle Kurse auf eigene Klasse setzen"),
                                         EditorAction::CoursesToOwnClass));
    coursesGroup->addWidget(templateButton(QStringLiteral("(Kurs-/Klassen-Zuordnung)"),
                                           TemplateField::CourseAssignment, 0,
                                           QStringLiteral("VorlageKurse")));
    auto* subjectsGroup = group();
    subjectsGroup->addWidget(new QLabel(QStringLiteral("Fächer:"), box));
    subjectsGroup->addWidget(templateButton(QStringLiteral("(gesamten Fächerkanon)"),
                                            TemplateField::SubjectCanon, 0,
                                            QStringLiteral("VorlageFaecher")));

    auto* demoteGroup = group();
    demoteGroup->addWidget(new QLabel(QStringLiteral("2 Semester zurückstufen ins:"), box));
    for (int semester = 1; semester <= 3; ++semester) {
        const QString s = QString::number(semester);
        // The target semester (1 to 3) is passed as the last actionButton argument together with
        // DemoteTwoSemesters.
        QPushButton* button =
            actionButton(s + QLatin1Char('.'),
                         QStringLiteral("zwei Semester zurückstufen ins ") + s + QStringLiteral(". Semester"),
                         EditorAction::DemoteTwoSemesters, 0, semester);
        // Each button is limited to the width of four zeros plus 16 pixels, since its caption is
        // only "1." to "3.".
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        demoteGroup->addWidget(button);
    }
    auto* clearGroup = group();
    clearGroup->addWidget(
        actionButton(QStringLiteral("alle Bewertungen löschen"),
                     QStringLiteral("alle Bewertungen und Anrechnungen des 1. bis 4. Semesters löschen"),
                     EditorAction::ClearSemesterGrades));
    clearGroup->addWidget(actionButton(QStringLiteral("alle Anrechnungen löschen"),
                                       QStringLiteral("alle Anrechnungen (Einbringungen) löschen"),
                                       EditorAction::WithdrawCredits));

    // Each line becomes its own ReflowColumns. The last group of a line gets stretch 1 and takes
    // the remaining width, and the others keep their natural size.
    for (const std::vector<QHBoxLayout*>& line :
         {std::vector<QHBoxLayout*>{hoursGroup, introGroup, coursesGroup, subjectsGroup},
          std::vector<QHBoxLayout*>{demoteGroup, clearGroup}}) {
        auto* columns = new ReflowColumns(box);
        columns->setSpacing(16);
        for (QHBoxLayout* piece : line) {
            // The groups stand at the left, one after the other or one below the other.
            piece->addStretch();
            columns->addColumn(piece, piece == line.back() ? 1 : 0);
        }
        layout->addWidget(columns);
    }
    return box;
}

// Each row gets its own subject list from SubjectListForRow with its 1-based row number. All rows
// share the class list for the course box.
void CoursesPage::setLists(const Session& session)
{
    const QStringList classes = ToQStringList(session.lists.classes);
    for (int index = 0; index < kEditorSubjectRows; ++index) {
        // Blocks the subject box for this iteration only, so replacing its items emits no
        // subjectChanged.
        const QSignalBlocker blocker(rows_[index].fachname);
        rows_[index].fachname->setItems(ToQStringList(SubjectListForRow(session.subjectLists, index + 1)));
        rows_[index].kursname->setItems(classes);
    }
}

void CoursesPage::showFields(const EditorFields& fields)
{
    for (int index = 0; index < kEditorSubjectRows; ++index) {
        const SubjectRowFields& shown = fields.subjects[index];
        Row& row = rows_[index];
        {
            // The block ends with this scope, before the remaining cells are set.
            const QSignalBlocker blocker(row.fachname);
            row.fachname->setValue(shown.fachname);
        }
        row.hauptfach->setChecked(shown.hauptfach);
        row.hauptfach->setEnabled(shown.hauptfachEnabled);
        // A disabled main-subject mark carries the hint "Pflicht-Hauptfach" instead of the
        // question shown while it can be changed.
        SetHint(row.hauptfach, shown.hauptfachEnabled ? QStringLiteral("Fach als Hauptfach?")
                                                      : QStringLiteral("Pflicht-Hauptfach"));
        row.semesterzahl->setChecked(shown.semesterzahl);
        row.kursname->setValue(shown.kursname);
        for (int semester = 0; semester < 4; ++semester) {
            row.bewertung[semester]->setText(shown.bewertung[semester]);
            row.anrechnung[semester]->setChecked(shown.anrechnung[semester]);
        }
        row.pruefungSchr->setChecked(shown.pruefungSchr);
        row.pruefungMdl->setChecked(shown.pruefungMdl);
        row.bewertungSchr->setText(shown.bewertungSchr);
        row.bewertungMdl->setText(shown.bewertungMdl);
        row.bewertungPrkt->setText(shown.bewertungPrkt);
        // Hidden results keep their space through retainSizeWhenHidden, so the columns stay
        // aligned, and the navigator passes over them.
        row.bewertungSchr->setVisible(shown.showSchr);
        row.bewertungMdl->setVisible(shown.showMdl);
        row.bewertungPrkt->setVisible(shown.showPrkt);
        row.doppeltWerten->setChecked(shown.doppeltWerten);
        row.bllFach->setChecked(shown.bllFach);
        // Needed because the blocked setValue above did not reach the connection that normally
        // renews the names.
        nameRow(index);
    }
    showHours(fields.weeklyHours, fields.hoursColour);
}

// Collects only the values. The enabled and visible states and the weekly hours flow into the page
// only.
void CoursesPage::collectFields(EditorFields& fields) const
{
    for (int index = 0; index < kEditorSubjectRows; ++index) {
        SubjectRowFields& shown = fields.subjects[index];
        const Row& row = rows_[index];
        shown.fachname = row.fachname->value();
        shown.hauptfach = row.hauptfach->isChecked();
        shown.semesterzahl = row.semesterzahl->isChecked();
        shown.kursname = row.kursname->value();
        for (int semester = 0; semester < 4; ++semester) {
            shown.bewertung[semester] = row.bewertung[semester]->text();
            shown.anrechnung[semester] = row.anrechnung[semester]->isChecked();
        }
        shown.pruefungSchr = row.pruefungSchr->isChecked();
        shown.pruefungMdl = row.pruefungMdl->isChecked();
        shown.bewertungSchr = row.bewertungSchr->text();
        shown.bewertungMdl = row.bewertungMdl->text();
        shown.bewertungPrkt = row.bewertungPrkt->text();
        shown.doppeltWerten = row.doppeltWerten->isChecked();
        shown.bllFach = row.bllFach->isChecked();
    }
}

// row is 1-based, and numbers outside 1..kEditorSubjectRows are ignored. setChecked does not emit
// clicked, so this does not trigger hauptfachClicked.
void CoursesPage::showHauptfach(int row, bool checked)
{
    if (row >= 1 && row <= kEditorSubjectRows)
        rows_[row - 1].hauptfach->setChecked(checked);
}

void CoursesPage::showHours(int hours, HoursColour colour)
{
    hours_->setText(QString::number(hours));
    QPalette palette = hours_->palette();
    // The colour's integer value indexes this array: 0 dark green, 1 red, 2 blue. HoursColour
    // values must lie in 0..2.
    const QColor colours[] = {QColor(0, 128, 0), QColor(Qt::red), QColor(Qt::blue)};
    palette.setColor(QPalette::Text, colours[static_cast<int>(colour)]);
    hours_->setPalette(palette);
    // The colour's meaning in words, for those who cannot tell the colours apart.
    SetHint(hours_, HoursMeaning(colour));
    // The same meaning text also goes to the accessible description, so screen readers get it as
    // well as the hint.
    hours_->setAccessibleDescription(HoursMeaning(colour));
}

}  // namespace velmora
