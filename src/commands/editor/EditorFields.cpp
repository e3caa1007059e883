#include "commands/editor/EditorFields.h"

#include <algorithm>

#include "commands/editor/EditorTexts.h"
#include "data/Catalogue.h"
#include "data/Conversions.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

constexpr std::string_view kOldEconomicsName = "Arbeit-Wirtschaft-Technik";
constexpr std::string_view kEconomicsName = "Wirtschaft";
constexpr int kFirstFurtherRow = 10;    // rows 10..15 take their "HF" mark from the catalogue
constexpr int kCompulsoryMainRows = 6;  // rows 1..6 under ordinance 0
constexpr int kWeeklyHoursUpperLimit = 40;

const QString kDeleteRefused =
    QStringLiteral("Das Löschen von Schülern / Datensätzen \rist nur über die Schaltfläche unten möglich!");
// A deleted record stands behind all others; giving it back its status here would break that
// order, so it goes through the restore button as well.
const QString kRestoreRefused = QStringLiteral(
    "Das Zurückholen von gelöschten Schülern / Datensätzen \rist nur über die Schaltfläche unten möglich!");

// ---- shown values -------------------------------------------------------------------------

template <std::size_t N> QString shown(const Text<N>& text)
{
    return toQString(text.view());
}

bool shownCheck(Word value)
{
    return value == 1;
}

int shownIndex(Word value, int itemCount)
{
    return value < itemCount ? value : -1;
}

QString memoText(const char* array, std::size_t maxChars)
{
    QString text = toQString(ArrayToText(array, maxChars));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The stored form of a multi-line text: CR LF line breaks, cut to the field's length.
std::string memoStoredForm(const QString& shownText, std::size_t maxChars)
{
    QString text = shownText;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    std::string stored = fromQString(text);
    if (stored.size() > maxChars)
        stored.resize(maxChars);
    return stored;
}

// ---- storage rules ------------------------------------------------------------------------
// Each returns true when it changed the record. A control that still shows the loaded value
// leaves its field alone.

template <std::size_t N> bool storeStoredValue(Text<N>& target, const std::string& value)
{
    const std::string_view cut = std::string_view(value).substr(0, N);
    if (target.view() == cut)
        return false;
    target.set(cut);
    return true;
}

template <std::size_t N> bool storeText(const QString& field, Text<N>& target)
{
    if (field == shown(target))
        return false;
    return storeStoredValue(target, fromQString(field));
}

template <std::size_t N> bool storePoints(const QString& field, Text<N>& target)
{
    if (field == shown(target))
        return false;
    return storeStoredValue(target, PointsRule(fromQString(field)));
}

template <std::size_t N> bool storeOneCharacter(const QString& field, Text<N>& target)
{
    if (field == shown(target))
        return false;
    return storeStoredValue(target, OneCharacterRule(fromQString(field)));
}

bool storeCheck(bool field, Word& target)
{
    if (field == shownCheck(target))
        return false;
    target = field ? 1 : 0;
    return true;
}

bool storeIndex(int field, Word& target, int itemCount)
{
    if (field < 0 || field >= itemCount || field == shownIndex(target, itemCount))
        return false;
    target = static_cast<Word>(field);
    return true;
}

bool storeMemo(const QString& field, char* array, std::size_t maxChars)
{
    if (field == memoText(array, maxChars))
        return false;
    const std::string stored = memoStoredForm(field, maxChars);
    if (stored == ArrayToText(array, maxChars))
        return false;
    TextToArray(stored, array, maxChars);
    return true;
}

// ---- rows ---------------------------------------------------------------------------------

bool hasPracticalExam(int row, std::string_view name, const SubjectCatalogue& catalogue)
{
    if (row <= kCompulsoryMainRows)
        return catalogue[FindSubject(catalogue, name, kAttrHauptfach)].PraxisHauptfach == 1;
    return catalogue[FindSubject(catalogue, name, kAttrNameOnly)].PraxisNormal == 1;
}

int hoursOfRow(std::string_view name, bool mainSubject, const SubjectCatalogue& catalogue)
{
    if (name == kEmptyRow)
        return 0;
    int hours = 0;
    const std::string_view cut = name.substr(0, 40);
    for (const SubjectDefinition& subject : catalogue) {
        if (subject.Fachname.view() == cut)
            hours += mainSubject ? subject.StundenHauptfach : subject.StundenNormal;
    }
    return hours;
}

void recomputeHoursFromFields(EditorFields& fields, const EditorContext& context)
{
    int hours = 0;
    for (const SubjectRowFields& row : fields.subjects)
        hours += hoursOfRow(fromQString(row.fachname), row.hauptfach, context.catalogue);
    fields.weeklyHours = hours;
    fields.hoursColour = WeeklyHoursColour(hours, context.definitions);
}

SubjectRowFields loadSubjectRow(const SubjectSlot& slot, int row, const StudentRecord& record,
                                const EditorContext& context)
{
    SubjectRowFields fields;
    fields.fachname = shown(slot.Fachname);
    fields.hauptfach = shownCheck(slot.Hauptfach);
    fields.hauptfachEnabled = !(row <= kCompulsoryMainRows && record.VerordnungsVersion == 0);
    fields.semesterzahl = shownCheck(slot.Semesterzahl);
    fields.kursname = shown(slot.Kursname);
    for (int semester = 0; semester < 4; ++semester) {
        fields.bewertung[semester] = shown(slot.Semesterdaten[semester].Bewertung);
        fields.anrechnung[semester] = shownCheck(slot.Semesterdaten[semester].Anrechnung);
    }
    fields.pruefungSchr = shownCheck(slot.Pruefung_schr);
    fields.pruefungMdl = shownCheck(slot.Pruefung_mdl);
    fields.bewertungSchr = shown(slot.Bewertung_schr);
    fields.bewertungMdl = shown(slot.Bewertung_mdl);
    fields.bewertungPrkt = shown(slot.Bewertung_prkt);
    fields.showSchr = slot.Pruefung_schr == 1;
    fields.showMdl = slot.Pruefung_mdl == 1;
    fields.showPrkt =
        slot.Pruefung_schr == 1 && hasPracticalExam(row, slot.Fachname.view(), context.catalogue);
    fields.doppeltWerten = shownCheck(slot.doppeltWerten);
    fields.bllFach = shownCheck(slot.BLLFach);
    fields.savedBewertung[0] = shown(slot.Semesterdaten[4].Bewertung);
    fields.savedBewertung[1] = shown(slot.Semesterdaten[5].Bewertung);
    return fields;
}

// Stores one grid row; afterwards asks whether the saved grades of demoted semesters go with
// a subject that was exchanged.
bool storeSubjectRow(SubjectRowFields& fields, SubjectSlot& slot, Ui& ui)
{
    const std::string oldName = slot.Fachname.get();
    const bool savedUnchanged = fields.savedBewertung[0] == shown(slot.Semesterdaten[4].Bewertung) &&
                                fields.savedBewertung[1] == shown(slot.Semesterdaten[5].Bewertung);

    bool changed = false;
    changed |= storeCheck(fields.hauptfach, slot.Hauptfach);
    changed |= storeText(fields.fachname, slot.Fachname);
    changed |= storeCheck(fields.semesterzahl, slot.Semesterzahl);
    changed |= storeText(fields.kursname, slot.Kursname);
    changed |= storeCheck(fields.pruefungSchr, slot.Pruefung_schr);
    changed |= storeCheck(fields.pruefungMdl, slot.Pruefung_mdl);
    for (int semester = 0; semester < 4; ++semester) {
        changed |= storePoints(fields.bewertung[semester], slot.Semesterdaten[semester].Bewertung);
        changed |= storeCheck(fields.anrechnung[semester], slot.Semesterdaten[semester].Anrechnung);
    }
    changed |= storePoints(fields.bewertungSchr, slot.Bewertung_schr);
    changed |= storePoints(fields.bewertungMdl, slot.Bewertung_mdl);
    changed |= storePoints(fields.bewertungPrkt, slot.Bewertung_prkt);
    changed |= storePoints(fields.savedBewertung[0], slot.Semesterdaten[4].Bewertung);
    changed |= storePoints(fields.savedBewertung[1], slot.Semesterdaten[5].Bewertung);
    changed |= storeCheck(fields.doppeltWerten, slot.doppeltWerten);
    changed |= storeCheck(fields.bllFach, slot.BLLFach);

    const std::string newName = slot.Fachname.get();
    const bool savedGradesLeft =
        !(slot.Semesterdaten[4].Bewertung == kNoPoints && slot.Semesterdaten[5].Bewertung == kNoPoints);
    if (newName != oldName && savedGradesLeft && savedUnchanged) {
        const QString oldText = toQString(oldName);
        const QString question =
            QStringLiteral("Sie haben das Fach: ") + oldText + QStringLiteral(" gegen: ") +
            toQString(newName) + QStringLiteral(" getauscht!") + QStringLiteral("\r") + QStringLiteral("\r") +
            QStringLiteral("Sollen die noch vorhandenen Bewertungen (von: ") + oldText + QStringLiteral(")") +
            QStringLiteral("\r") + QStringLiteral("für zurückgestufte Semester nun gelöscht werden?");
        if (ui.askDestructive(MessageKind::Confirmation, question)) {
            for (int entry : {4, 5}) {
                slot.Semesterdaten[entry].Bewertung.set(kNoPoints);
                fields.savedBewertung[entry - 4] = toQString(kNoPoints);
            }
            changed = true;
        }
    }
    return changed;
}

bool storeStatus(EditorFields& fields, StudentRecord& record, Ui& ui, StoreResult& result)
{
    const int old = shownIndex(record.aktiv, kStatusItems);
    if (fields.status < 0 || fields.status == old)
        return false;
    if (fields.status == kDeleted || record.aktiv == kDeleted) {
        ui.message(MessageKind::Information, fields.status == kDeleted ? kDeleteRefused : kRestoreRefused);
        fields.status = old;
        result.statusRefused = true;
        return false;
    }
    record.aktiv = static_cast<Word>(fields.status);
    return true;
}

}  // namespace

std::string PointsRule(const std::string& typed)
{
    if (typed.empty())
        return std::string(kNoPoints);
    if (typed.size() >= 3)
        return typed.substr(0, 2);
    return typed;
}

std::string OneCharacterRule(const std::string& typed)
{
    if (typed.empty())
        return "-";
    return typed.substr(0, 1);
}

int RecordWeeklyHours(const StudentRecord& record, const SubjectCatalogue& catalogue)
{
    int hours = 0;
    for (int row = 1; row <= kSubjectRows; ++row)
        hours += hoursOfRow(record.row(row).Fachname.view(), record.row(row).Hauptfach == 1, catalogue);
    return hours;
}

HoursColour WeeklyHoursColour(int hours, const AbiturDefinitions& definitions)
{
    if (hours == definitions.MindestWochenstunden)
        return HoursColour::Green;
    if (hours < definitions.MindestWochenstunden || hours > kWeeklyHoursUpperLimit)
        return HoursColour::Red;
    return HoursColour::Blue;
}

QString HoursMeaning(HoursColour colour)
{
    switch (colour) {
    case HoursColour::Green:
        return QStringLiteral("genau die Mindest-Wochenstundenzahl");
    case HoursColour::Red:
        return QStringLiteral("zu wenige oder zu viele Wochenstunden");
    case HoursColour::Blue:
        return QStringLiteral("mehr als die Mindest-Wochenstundenzahl");
    }
    return {};
}

int RemarkLength(const QString& shownText)
{
    return static_cast<int>(memoStoredForm(shownText, kRemarkMaxLength).size());
}

const std::vector<std::string>& SubjectListForRow(const SubjectLists& lists, int row)
{
    switch (row) {
    case 1:
        return lists.row1;
    case 2:
        return lists.row2;
    case 3:
        return lists.row3;
    case 4:
        return lists.languages;
    case 5:
        return lists.sciences;
    case 6:
        return lists.mainSubjects;
    case 7:
        return lists.artMusic;
    case 8:
        return lists.religion;
    case 9:
        return lists.sport;
    default:
        return lists.furtherSubjects;
    }
}

EditorFields LoadEditor(StudentRecord& record, const EditorContext& context, bool& dirty)
{
    // Old data are brought in line with the catalogue.
    for (int row = 1; row <= kSubjectRows; ++row) {
        if (record.row(row).Fachname == kOldEconomicsName) {
            record.row(row).Fachname.set(kEconomicsName);
            dirty = true;
        }
    }

    EditorFields fields;
    fields.name = shown(record.Name);
    fields.vorname = shown(record.Vorname);
    fields.geburtsdatum = shown(record.Geburtsdatum);
    fields.geburtsort = shown(record.Geburtsort);
    fields.geschlecht = shownIndex(record.Geschlecht, kGeschlechtItems);
    fields.externeKennung = shown(record.Schuelernummer);
    fields.interneKennung = QString::number(record.interneNummer);
    fields.eigeneKennung = shown(record.NutzerSchluessel);
    fields.status = shownIndex(record.aktiv, kStatusItems);
    fields.klasse = shown(record.Klasse);
    fields.tutor = shown(record.Tutor);
    fields.unbedenklichkeit = shownCheck(record.Unbedenklichkeit);
    fields.attest = shownCheck(record.Attest);
    fields.vollanschrift = shown(record.Vollanschrift);

    for (int row = 1; row <= kEditorSubjectRows; ++row)
        fields.subjects[row - 1] = loadSubjectRow(record.row(row), row, record, context);
    fields.weeklyHours = RecordWeeklyHours(record, context.catalogue);
    fields.hoursColour = WeeklyHoursColour(fields.weeklyHours, context.definitions);

    fields.bemerkungen = memoText(record.Bemerkungen, kRemarkMaxLength);
    fields.remarkLength = static_cast<int>(ArrayToText(record.Bemerkungen, kRemarkMaxLength).size());
    fields.bllEinbringen = shownCheck(record.einbringen);
    fields.thema = shown(record.Thema);
    fields.mentor = shown(record.Mentor);
    fields.bewertungDoku = shown(record.Bewertung_Doku);
    fields.bewertungKollo = shown(record.Bewertung_Kollo);
    fields.gesamtbewertung = shown(record.Gesamtbewertung);
    for (int k = 0; k < kLanguageRows; ++k) {
        const ForeignLanguageRow& language = record.Fremdsprachen[k];
        fields.languages[k] = {shown(language.Fremdsprache), shown(language.vonJahrgang),
                               shown(language.bisJahrgang),  shownCheck(language.spaetbeginnend),
                               shown(language.Abschlussart), shown(language.Abschlussnote)};
    }

    fields.verordnungsVersion = shownIndex(record.VerordnungsVersion, kVerordnungItems);
    fields.oberstufeVon = shown(record.GymnOberstufeVon);
    fields.oberstufeBis = shown(record.GymnOberstufeBis);
    fields.abgangJahrgang = shown(record.AbgangJahrgang);
    fields.abgangHalbjahr = shown(record.AbgangHalbjahr);
    for (int k = 0; k < kCompletedRows; ++k) {
        const CompletedSubjectRow& completed = record.abgeschlosseneFaecher[k];
        fields.completed[k] = {shown(completed.Fachname), shown(completed.vonJahrgang),
                               shown(completed.bisJahrgang), shown(completed.Abschlussnote)};
    }

    fields.interneNotizen = memoText(record.interneNotizen, kNotesMaxLength);
    if (record.zurueck == 0) {
        fields.demotedSemesters = {QStringLiteral("X"), QStringLiteral("X")};
    } else {
        fields.demotedSemesters = {QString::number(record.zurueck), QString::number(record.zurueck + 1)};
    }
    fields.zeugnisart = shownIndex(record.Zeugnisart, kReceiptItems);
    fields.ueberlassungsart = shownIndex(record.Ueberlassungsart, kReceiptItems);
    return fields;
}

StoreResult StoreEditor(EditorFields& fields, StudentRecord& record, Ui& ui, bool& dirty)
{
    StoreResult result;
    bool changed = false;
    result.replacedCharacters = TransliterateEditorTexts(fields);

    changed |= storeText(fields.eigeneKennung, record.NutzerSchluessel);
    changed |= storeStatus(fields, record, ui, result);
    // Both names are stored, whichever of them changed.
    const bool nameStored = storeText(fields.name, record.Name);
    const bool firstNameStored = storeText(fields.vorname, record.Vorname);
    if (nameStored || firstNameStored) {
        result.nameChanged = true;
        changed = true;
    }
    changed |= storeIndex(fields.geschlecht, record.Geschlecht, kGeschlechtItems);
    changed |= storeText(fields.geburtsdatum, record.Geburtsdatum);
    changed |= storeText(fields.geburtsort, record.Geburtsort);
    changed |= storeText(fields.vollanschrift, record.Vollanschrift);
    changed |= storeText(fields.klasse, record.Klasse);
    changed |= storeText(fields.tutor, record.Tutor);
    changed |= storeCheck(fields.unbedenklichkeit, record.Unbedenklichkeit);
    changed |= storeCheck(fields.attest, record.Attest);
    // Remarks and notes mark the data changed like every other field: an edit that never
    // reaches the save question would be lost when the program ends.
    changed |= storeMemo(fields.bemerkungen, record.Bemerkungen, kRemarkMaxLength);
    fields.remarkLength = static_cast<int>(ArrayToText(record.Bemerkungen, kRemarkMaxLength).size());

    for (int k = 0; k < kLanguageRows; ++k) {
        const LanguageRowFields& language = fields.languages[k];
        ForeignLanguageRow& row = record.Fremdsprachen[k];
        changed |= storeText(language.fremdsprache, row.Fremdsprache);
        changed |= storeText(language.vonJahrgang, row.vonJahrgang);
        changed |= storeText(language.bisJahrgang, row.bisJahrgang);
        changed |= storeCheck(language.spaetbeginnend, row.spaetbeginnend);
        changed |= storeText(language.abschlussart, row.Abschlussart);
        changed |= storeOneCharacter(language.abschlussnote, row.Abschlussnote);
    }

    changed |= storeCheck(fields.bllEinbringen, record.einbringen);
    changed |= storeText(fields.thema, record.Thema);
    changed |= storeText(fields.mentor, record.Mentor);
    changed |= storePoints(fields.bewertungDoku, record.Bewertung_Doku);
    changed |= storePoints(fields.bewertungKollo, record.Bewertung_Kollo);
    changed |= storePoints(fields.gesamtbewertung, record.Gesamtbewertung);

    changed |= storeIndex(fields.verordnungsVersion, record.VerordnungsVersion, kVerordnungItems);
    for (int k = 0; k < kCompletedRows; ++k) {
        const CompletedRowFields& completed = fields.completed[k];
        CompletedSubjectRow& row = record.abgeschlosseneFaecher[k];
        changed |= storeText(completed.fachname, row.Fachname);
        changed |= storeText(completed.vonJahrgang, row.vonJahrgang);
        changed |= storeText(completed.bisJahrgang, row.bisJahrgang);
        changed |= storeOneCharacter(completed.abschlussnote, row.Abschlussnote);
    }
    changed |= storeText(fields.oberstufeVon, record.GymnOberstufeVon);
    changed |= storeText(fields.oberstufeBis, record.GymnOberstufeBis);
    changed |= storeText(fields.abgangJahrgang, record.AbgangJahrgang);
    changed |= storeText(fields.abgangHalbjahr, record.AbgangHalbjahr);
    changed |= storeIndex(fields.zeugnisart, record.Zeugnisart, kReceiptItems);
    changed |= storeIndex(fields.ueberlassungsart, record.Ueberlassungsart, kReceiptItems);

    for (int row = 1; row <= kEditorSubjectRows; ++row)
        changed |= storeSubjectRow(fields.subjects[row - 1], record.row(row), ui);

    changed |= storeMemo(fields.interneNotizen, record.interneNotizen, kNotesMaxLength);

    if (changed)
        dirty = true;
    if (!result.replacedCharacters.isEmpty())
        ui.message(MessageKind::Information, ReplacedCharactersMessage(result.replacedCharacters));
    return result;
}

void SubjectChanged(EditorFields& fields, int row, const EditorContext& context, bool& dirty)
{
    if (row < 1 || row > kEditorSubjectRows)
        return;
    SubjectRowFields& subject = fields.subjects[row - 1];
    if (row >= kFirstFurtherRow)
        subject.hauptfach =
            FindSubject(context.catalogue, fromQString(subject.fachname), kAttrHauptfach) != 0;
    dirty = true;
    recomputeHoursFromFields(fields, context);
}

void HauptfachMarkChanged(EditorFields& fields, const EditorContext& context)
{
    recomputeHoursFromFields(fields, context);
}

}  // namespace velmora
