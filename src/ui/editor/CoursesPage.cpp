#include "ui/editor/CoursesPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/editor/FieldWidgets.h"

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

enum Column {
    kNumberColumn,
    kSubjectColumn,
    kMainColumn,
    kIntroColumn,
    kCourseColumn,
    kFirstSemesterColumn, // points and crediting mark of semester s at 5 + 2 (s - 1)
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

QLabel* header(const QString& text, QWidget* parent, const QString& hint = {})
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    if (!hint.isEmpty())
        SetHint(label, hint);
    return label;
}

} // namespace

CoursesPage::CoursesPage(QWidget* parent) : EditorPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeGrid());
    layout->addStretch();
    layout->addWidget(makeCommands());
}

QWidget* CoursesPage::makeGrid()
{
    auto* grid = new QWidget(this);
    auto* layout = new QGridLayout(grid);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);

    const QString hauptfachHint = QStringLiteral("Fach als Hauptfach?");
    const QString introHint =
        QStringLiteral("Fach mind. 1 Halbjahr in der Einf.-Phase belegt (od. Ausnahme lt. VO)");
    const QString writtenHint = QStringLiteral("schriftliche Prüfung in diesem Fach");
    const QString oralHint = QStringLiteral("mündliche Prüfung in diesem Fach");
    const QString doubleHint = QStringLiteral("Fach doppelt werten lassen / auf Leistungskursniveau");
    const QString bllHint = QStringLiteral("besondere Lernleistung in diesem Fach");
    const QString creditHint = QStringLiteral("Semesterleistung für das Abitur einbringen (anrechnen)");

    // Two header lines: groups above, the columns below.
    layout->addWidget(header(QStringLiteral("Semester-Bewertungen"), grid), 0, kFirstSemesterColumn, 1, 8);
    layout->addWidget(header(QStringLiteral("Prüfung"), grid), 0, kWrittenExamColumn, 1, 2);
    layout->addWidget(header(QStringLiteral("Prüf.-Bewertung"), grid), 0, kWrittenResultColumn, 1, 3);
    layout->addWidget(header(QStringLiteral("Fächer"), grid), 1, kSubjectColumn);
    layout->addWidget(header(QStringLiteral("HF"), grid, hauptfachHint), 1, kMainColumn);
    layout->addWidget(header(QStringLiteral("Einf.-Ph. "), grid, introHint), 1, kIntroColumn);
    layout->addWidget(header(QStringLiteral("Kurs / Kl."), grid), 1, kCourseColumn);
    for (int semester = 1; semester <= 4; ++semester) {
        layout->addWidget(header(QStringLiteral("Sem.") + QString::number(semester), grid), 1,
                          kFirstSemesterColumn + 2 * (semester - 1), 1, 2);
    }
    layout->addWidget(header(QStringLiteral("schr."), grid, writtenHint), 1, kWrittenExamColumn);
    layout->addWidget(header(QStringLiteral("mdl."), grid, oralHint), 1, kOralExamColumn);
    layout->addWidget(header(QStringLiteral("schr."), grid), 1, kWrittenResultColumn);
    layout->addWidget(header(QStringLiteral("mdl."), grid), 1, kOralResultColumn);
    layout->addWidget(header(QStringLiteral("prkt."), grid), 1, kPracticalResultColumn);
    layout->addWidget(header(QStringLiteral("2x"), grid, doubleHint), 1, kDoubleColumn);
    layout->addWidget(header(QStringLiteral("BLL"), grid, bllHint), 1, kBllColumn);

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
        row.fachname = new ChoiceBox(true, 40, QStringLiteral("Fachname") + n, grid);
        row.fachname->setMinimumContentsLength(22);
        SetHint(row.fachname, meaning);
        row.hauptfach = gridCheck(QStringLiteral("Hauptfach") + n, hauptfachHint, grid);
        row.semesterzahl = gridCheck(QStringLiteral("Semesterzahl") + n, introHint, grid);
        row.kursname = new ChoiceBox(true, 10, QStringLiteral("Kursname") + n, grid);
        row.kursname->setMinimumContentsLength(6);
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

        layout->addWidget(row.number, gridRow, kNumberColumn);
        layout->addWidget(row.fachname, gridRow, kSubjectColumn);
        layout->addWidget(row.hauptfach, gridRow, kMainColumn, Qt::AlignCenter);
        layout->addWidget(row.semesterzahl, gridRow, kIntroColumn, Qt::AlignCenter);
        layout->addWidget(row.kursname, gridRow, kCourseColumn);
        for (int semester = 0; semester < 4; ++semester) {
            layout->addWidget(row.bewertung[semester], gridRow, kFirstSemesterColumn + 2 * semester);
            layout->addWidget(row.anrechnung[semester], gridRow, kFirstSemesterColumn + 2 * semester + 1);
        }
        layout->addWidget(row.pruefungSchr, gridRow, kWrittenExamColumn, Qt::AlignCenter);
        layout->addWidget(row.pruefungMdl, gridRow, kOralExamColumn, Qt::AlignCenter);
        layout->addWidget(row.bewertungSchr, gridRow, kWrittenResultColumn);
        layout->addWidget(row.bewertungMdl, gridRow, kOralResultColumn);
        layout->addWidget(row.bewertungPrkt, gridRow, kPracticalResultColumn);
        layout->addWidget(row.doppeltWerten, gridRow, kDoubleColumn, Qt::AlignCenter);
        layout->addWidget(row.bllFach, gridRow, kBllColumn, Qt::AlignCenter);

        if (rowNumber == 6 || rowNumber == 9)
            layout->setRowMinimumHeight(gridRow + 1, 6);

        connect(row.fachname, &QComboBox::currentTextChanged, this,
                [this, rowNumber] { emit subjectChanged(rowNumber); });
        connect(row.hauptfach, &QCheckBox::clicked, this,
                [this, rowNumber] { emit hauptfachClicked(rowNumber); });
    }
    layout->setColumnStretch(kSubjectColumn, 3);
    layout->setColumnStretch(kCourseColumn, 1);
    return grid;
}

QWidget* CoursesPage::makeCommands()
{
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    hours_ = MakeShownLine(QStringLiteral("Wochenstunden"), box);
    hours_->setAlignment(Qt::AlignCenter);
    hours_->setMaximumWidth(hours_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    QFont bold = hours_->font();
    bold.setBold(true);
    hours_->setFont(bold);
    auto* hoursLabel = new QLabel(QStringLiteral("Semester-Wochen-Stunden"), box);
    hoursLabel->setBuddy(hours_);

    auto* hoursRow = new QHBoxLayout;
    hoursRow->addWidget(hoursLabel);
    hoursRow->addWidget(hours_);
    hoursRow->addSpacing(16);
    hoursRow->addWidget(new QLabel(QStringLiteral("Einf.-Phase:"), box));
    hoursRow->addWidget(
        actionButton(QStringLiteral("alle belegt"),
                     QStringLiteral("alle Fächer als \"in der Einführungs-Phase belegt\" setzen"),
                     EditorAction::IntroductoryMarksOn));
    hoursRow->addWidget(
        actionButton(QStringLiteral("keins belegt"),
                     QStringLiteral("alle Fächer als \"in der Einführungs-Phase belegt\" zurücknehmen"),
                     EditorAction::IntroductoryMarksOff));
    hoursRow->addWidget(templateButton(QStringLiteral("(Belegungsmuster Einführungsphase)"),
                                       TemplateField::IntroductoryPattern, 0,
                                       QStringLiteral("VorlageEinfuehrung")));
    hoursRow->addSpacing(16);
    hoursRow->addWidget(new QLabel(QStringLiteral("Kurse:"), box));
    hoursRow->addWidget(actionButton(QStringLiteral("eigene Klasse"),
                                     QStringLiteral("alle Kurse auf eigene Klasse setzen"),
                                     EditorAction::CoursesToOwnClass));
    hoursRow->addWidget(templateButton(QStringLiteral("(Kurs-/Klassen-Zuordnung)"),
                                       TemplateField::CourseAssignment, 0, QStringLiteral("VorlageKurse")));
    hoursRow->addSpacing(16);
    hoursRow->addWidget(new QLabel(QStringLiteral("Fächer:"), box));
    hoursRow->addWidget(templateButton(QStringLiteral("(gesamten Fächerkanon)"), TemplateField::SubjectCanon,
                                       0, QStringLiteral("VorlageFaecher")));
    hoursRow->addStretch();

    auto* gradesRow = new QHBoxLayout;
    gradesRow->addWidget(new QLabel(QStringLiteral("2 Semester zurückstufen ins:"), box));
    for (int semester = 1; semester <= 3; ++semester) {
        const QString s = QString::number(semester);
        QPushButton* button =
            actionButton(s + QLatin1Char('.'),
                         QStringLiteral("zwei Semester zurückstufen ins ") + s + QStringLiteral(". Semester"),
                         EditorAction::DemoteTwoSemesters, 0, semester);
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        gradesRow->addWidget(button);
    }
    gradesRow->addSpacing(16);
    gradesRow->addWidget(
        actionButton(QStringLiteral("alle Bewertungen löschen"),
                     QStringLiteral("alle Bewertungen und Anrechnungen des 1. bis 4. Semesters löschen"),
                     EditorAction::ClearSemesterGrades));
    gradesRow->addWidget(actionButton(QStringLiteral("alle Anrechnungen löschen"),
                                      QStringLiteral("alle Anrechnungen (Einbringungen) löschen"),
                                      EditorAction::WithdrawCredits));
    gradesRow->addStretch();

    layout->addLayout(hoursRow, 0, 0);
    layout->addLayout(gradesRow, 1, 0);
    return box;
}

void CoursesPage::setLists(const Session& session)
{
    const QStringList classes = ToQStringList(session.lists.classes);
    for (int index = 0; index < kEditorSubjectRows; ++index) {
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
            const QSignalBlocker blocker(row.fachname);
            row.fachname->setValue(shown.fachname);
        }
        row.hauptfach->setChecked(shown.hauptfach);
        row.hauptfach->setEnabled(shown.hauptfachEnabled);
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
        row.bewertungSchr->setVisible(shown.showSchr);
        row.bewertungMdl->setVisible(shown.showMdl);
        row.bewertungPrkt->setVisible(shown.showPrkt);
        row.doppeltWerten->setChecked(shown.doppeltWerten);
        row.bllFach->setChecked(shown.bllFach);
    }
    showHours(fields.weeklyHours, fields.hoursColour);
}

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

void CoursesPage::showHauptfach(int row, bool checked)
{
    if (row >= 1 && row <= kEditorSubjectRows)
        rows_[row - 1].hauptfach->setChecked(checked);
}

void CoursesPage::showHours(int hours, HoursColour colour)
{
    hours_->setText(QString::number(hours));
    QPalette palette = hours_->palette();
    const QColor colours[] = {QColor(0, 128, 0), QColor(Qt::red), QColor(Qt::blue)};
    palette.setColor(QPalette::Text, colours[static_cast<int>(colour)]);
    hours_->setPalette(palette);
}

} // namespace velmora
