/*
 * Converts a student record into the editor's plain control values and back, driven by the binding
 * arrays for the record and for its subject, language and completed-subject rows. LoadEditor fills
 * an EditorFields through loadBindings plus the row-specific extras. StoreEditor transliterates
 * the typed texts first, then writes the status, the record bindings, the language rows, the
 * completed rows and the subject rows in that order, and ors each store's change flag into one
 * flag that sets `dirty`. Each store helper first compares the control with the value loading
 * would show and returns early when they match. Weekly hours come from the catalogue: from the
 * record on load, and from the controls while editing.
 */
#include "commands/editor/EditorFields.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "commands/editor/EditorBindings.h"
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

// Shown by storeStatus when the deleted status is picked in the editor.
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

// A stored value outside the item list shows as no selection: with 3 items, 5 gives -1, and
// storeIndex then refuses -1, so the 5 survives.
int shownIndex(Word value, int itemCount)
{
    return value < itemCount ? value : -1;
}

QString memoText(const char* array, std::size_t maxChars)
{
    QString text = toQString(ArrayToText(array, maxChars));
    // CR LF is replaced before a lone CR; the other order would turn each CR LF into two line
    // breaks.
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
    // The cut counts bytes of the converted string, so each line break counts twice: "a\nb" is
    // stored as 4 bytes.
    if (stored.size() > maxChars)
        stored.resize(maxChars);
    return stored;
}

// ---- storage rules ------------------------------------------------------------------------
// Each returns true when it changed the record. A control that still shows the loaded value
// leaves its field alone.

template <std::size_t N> bool storeStoredValue(Text<N>& target, const std::string& value)
{
    // Both the comparison and the stored value use at most N characters, so a typed text longer
    // than the field whose first N characters equal the stored ones counts as no change.
    const std::string_view cut = std::string_view(value).substr(0, N);
    if (target.view() == cut)
        return false;
    target.set(cut);
    return true;
}

template <std::size_t N> bool storeText(const QString& field, Text<N>& target)
{
    // The shown-form comparison comes first, so an unedited control never rewrites its field,
    // whatever fromQString would make of the text.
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
    // A flag word holding 5 shows unchecked; if the box stays unchecked the 5 is kept, and only a
    // real change writes 1 or 0.
    if (field == shownCheck(target))
        return false;
    target = field ? 1 : 0;
    return true;
}

bool storeIndex(int field, Word& target, int itemCount)
{
    // No selection or an index outside the list never writes, and neither does reselecting the
    // loaded item.
    if (field < 0 || field >= itemCount || field == shownIndex(target, itemCount))
        return false;
    target = static_cast<Word>(field);
    return true;
}

bool storeMemo(const QString& field, char* array, std::size_t maxChars)
{
    // Comparing with the loaded form first keeps a lone CR in the record: it shows as '\n', and
    // storing that unchanged would otherwise write CR LF.
    if (field == memoText(array, maxChars))
        return false;
    const std::string stored = memoStoredForm(field, maxChars);
    // A second check on the stored form catches edits that vanish after conversion and cutting,
    // such as characters typed beyond maxChars.
    if (stored == ArrayToText(array, maxChars))
        return false;
    TextToArray(stored, array, maxChars);
    return true;
}

// ---- bindings -------------------------------------------------------------------------------

// The field of `binding` shown in its control.
template <typename Row, typename Controls>
void loadBinding(const EditorBinding<Row, Controls>& binding, const Row& row, Controls& controls)
{
    std::visit(
        [&](auto field, auto control) {
            const auto& value = row.*field;
            auto& shownValue = controls.*control;
            using Value = std::remove_cvref_t<decltype(value)>;
            using Shown = std::remove_cvref_t<decltype(shownValue)>;
            // Same type pairs as controlsFitFields; any other pairing compiles to no statement and
            // leaves the control at its default.
            if constexpr (std::is_same_v<Shown, QString> && std::is_array_v<Value>)
                shownValue = memoText(value, static_cast<std::size_t>(binding.limit));
            else if constexpr (std::is_same_v<Shown, QString> && !std::is_same_v<Value, Word>)
                shownValue = shown(value);
            else if constexpr (std::is_same_v<Shown, bool> && std::is_same_v<Value, Word>)
                shownValue = shownCheck(value);
            else if constexpr (std::is_same_v<Shown, int> && std::is_same_v<Value, Word>)
                shownValue = shownIndex(value, binding.limit);
        },
        binding.field, binding.control);
}

// The control of `binding` stored into its field by the binding's rule; true when the field changed.
// Status is stored by storeStatus.
template <typename Row, typename Controls>
bool storeBinding(const EditorBinding<Row, Controls>& binding, const Controls& controls, Row& row)
{
    return std::visit(
        [&](auto field, auto control) {
            auto& value = row.*field;
            const auto& typed = controls.*control;
            using Value = std::remove_cvref_t<decltype(value)>;
            using Typed = std::remove_cvref_t<decltype(typed)>;
            if constexpr (std::is_same_v<Typed, QString> && std::is_array_v<Value>) {
                return storeMemo(typed, value, static_cast<std::size_t>(binding.limit));
            } else if constexpr (std::is_same_v<Typed, QString> && !std::is_same_v<Value, Word>) {
                // Text, Points and OneCharacter share the QString-to-text branch and are told
                // apart only by the rule.
                if (binding.rule == StoreRule::Points)
                    return storePoints(typed, value);
                if (binding.rule == StoreRule::OneCharacter)
                    return storeOneCharacter(typed, value);
                return storeText(typed, value);
            } else if constexpr (std::is_same_v<Typed, bool> && std::is_same_v<Value, Word>) {
                return storeCheck(typed, value);
            } else if constexpr (std::is_same_v<Typed, int> && std::is_same_v<Value, Word>) {
                // Status bindings land in this branch too but return false here; storeStatus
                // stores them, because a status change may be refused.
                return binding.rule == StoreRule::Index && storeIndex(typed, value, binding.limit);
            } else {
                return false;
            }
        },
        binding.field, binding.control);
}

template <typename Row, typename Controls, std::size_t N>
void loadBindings(const EditorBinding<Row, Controls> (&bindings)[N], const Row& row, Controls& controls)
{
    for (const EditorBinding<Row, Controls>& binding : bindings)
        loadBinding(binding, row, controls);
}

template <typename Row, typename Controls, std::size_t N>
bool storeBindings(const EditorBinding<Row, Controls> (&bindings)[N], const Controls& controls, Row& row)
{
    bool changed = false;
    for (const EditorBinding<Row, Controls>& binding : bindings)
        changed |= storeBinding(binding, controls, row);
    return changed;
}

// ---- rows ---------------------------------------------------------------------------------

bool hasPracticalExam(int row, std::string_view name, const SubjectCatalogue& catalogue)
{
    // Rows 1..6 look the subject up with the main-subject attribute and read its main-subject
    // practical flag; other rows match by name only.
    if (row <= kCompulsoryMainRows)
        return catalogue[FindSubject(catalogue, name, kAttrHauptfach)].PraxisHauptfach == 1;
    return catalogue[FindSubject(catalogue, name, kAttrNameOnly)].PraxisNormal == 1;
}

int hoursOfRow(std::string_view name, bool mainSubject, const SubjectCatalogue& catalogue)
{
    // An empty row counts no hours.
    if (name == kEmptyRow)
        return 0;
    int hours = 0;
    // Names are compared on their first 40 characters, and every catalogue entry with that name
    // adds its hours, using the main-subject count when the row's mark is set.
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
    // Sums the controls, not the record, so the hours follow edits before they are stored.
    for (const SubjectRowFields& row : fields.subjects)
        hours += hoursOfRow(fromQString(row.fachname), row.hauptfach, context.catalogue);
    fields.weeklyHours = hours;
    fields.hoursColour = WeeklyHoursColour(hours, context.definitions);
}

SubjectRowFields loadSubjectRow(const SubjectSlot& slot, int row, const StudentRecord& record,
                                const EditorContext& context)
{
    SubjectRowFields fields;
    loadBindings(kSubjectRowBindings, slot, fields);
    // Under ordinance 0 the HF box of rows 1..6 is disabled; the stored mark is still shown.
    fields.hauptfachEnabled = !(row <= kCompulsoryMainRows && record.VerordnungsVersion == 0);
    for (int semester = 0; semester < 4; ++semester) {
        fields.bewertung[semester] = shown(slot.Semesterdaten[semester].Bewertung);
        fields.anrechnung[semester] = shownCheck(slot.Semesterdaten[semester].Anrechnung);
    }
    fields.showSchr = slot.Pruefung_schr == 1;
    fields.showMdl = slot.Pruefung_mdl == 1;
    // The practical result field appears only for a written examination whose subject has a
    // practical part.
    fields.showPrkt =
        slot.Pruefung_schr == 1 && hasPracticalExam(row, slot.Fachname.view(), context.catalogue);
    // Entries 4 and 5 of Semesterdaten are shown as the two saved grades.
    fields.savedBewertung[0] = shown(slot.Semesterdaten[4].Bewertung);
    fields.savedBewertung[1] = shown(slot.Semesterdaten[5].Bewertung);
    return fields;
}

// Stores one grid row; afterwards asks whether the saved grades of demoted semesters go with
// a subject that was exchanged.
bool storeSubjectRow(SubjectRowFields& fields, SubjectSlot& slot, Ui& ui)
{
    const std::string oldName = slot.Fachname.get();
    // Taken before storing: the question is asked only when the saved grades were left as loaded,
    // so grades edited in the same store are not offered for deletion.
    const bool savedUnchanged = fields.savedBewertung[0] == shown(slot.Semesterdaten[4].Bewertung) &&
                                fields.savedBewertung[1] == shown(slot.Semesterdaten[5].Bewertung);

    bool changed = storeBindings(kSubjectRowBindings, fields, slot);
    for (int semester = 0; semester < 4; ++semester) {
        changed |= storePoints(fields.bewertung[semester], slot.Semesterdaten[semester].Bewertung);
        changed |= storeCheck(fields.anrechnung[semester], slot.Semesterdaten[semester].Anrechnung);
    }
    changed |= storePoints(fields.savedBewertung[0], slot.Semesterdaten[4].Bewertung);
    changed |= storePoints(fields.savedBewertung[1], slot.Semesterdaten[5].Bewertung);

    const std::string newName = slot.Fachname.get();
    const bool savedGradesLeft =
        !(slot.Semesterdaten[4].Bewertung == kNoPoints && slot.Semesterdaten[5].Bewertung == kNoPoints);
    // Example: row renamed from A to B with saved grades "10" and kNoPoints asks the question;
    // with both at kNoPoints there is nothing to delete and no question is asked.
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
                // The controls are updated too, so a later store sees them equal to the record and
                // does not write the old grades back.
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
    // -1 means no selection and changes nothing; reselecting the current status is no change
    // either.
    if (fields.status < 0 || fields.status == old)
        return false;
    // Moving into or out of the deleted status is refused in both directions; the control is reset
    // to the old index and the caller learns of it through statusRefused.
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
    // Sizes count bytes: "7" and "12" stay as typed, "123" becomes "12", and an emptied control
    // stores kNoPoints.
    if (typed.size() >= 3)
        return typed.substr(0, 2);
    return typed;
}

std::string OneCharacterRule(const std::string& typed)
{
    // An emptied control stores "-", otherwise the first byte of the typed text.
    if (typed.empty())
        return "-";
    return typed.substr(0, 1);
}

int RecordWeeklyHours(const StudentRecord& record, const SubjectCatalogue& catalogue)
{
    int hours = 0;
    // Counts rows 1..kSubjectRows of the record, using each row's stored HF mark.
    for (int row = 1; row <= kSubjectRows; ++row)
        hours += hoursOfRow(record.row(row).Fachname.view(), record.row(row).Hauptfach == 1, catalogue);
    return hours;
}

HoursColour WeeklyHoursColour(int hours, const AbiturDefinitions& definitions)
{
    // The exact minimum is tested first: with a minimum of 30, 30 is Green, 29 and 41 are Red, and
    // 35 is Blue.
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
    // Reached only for a value outside the three enumerators.
    return {};
}

int RemarkLength(const QString& shownText)
{
    // Measures the text as it would be stored, with CR LF and the cut included, so "a\nb" counts
    // 4.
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
    // Rows 10..15 and any other number, 0 or negative included, fall back to the list of further
    // subjects.
    default:
        return lists.furtherSubjects;
    }
}

EditorFields LoadEditor(StudentRecord& record, const EditorContext& context, bool& dirty)
{
    // Old data are brought in line with the catalogue.
    for (int row = 1; row <= kSubjectRows; ++row) {
        // The rename happens before the bindings are loaded, so the controls already show the new
        // name; it marks the data dirty although nothing was typed.
        if (record.row(row).Fachname == kOldEconomicsName) {
            record.row(row).Fachname.set(kEconomicsName);
            dirty = true;
        }
    }

    EditorFields fields;
    loadBindings(kRecordBindings, record, fields);
    fields.externeKennung = shown(record.Schuelernummer);
    fields.interneKennung = QString::number(record.interneNummer);

    for (int row = 1; row <= kEditorSubjectRows; ++row)
        fields.subjects[row - 1] = loadSubjectRow(record.row(row), row, record, context);
    fields.weeklyHours = RecordWeeklyHours(record, context.catalogue);
    fields.hoursColour = WeeklyHoursColour(fields.weeklyHours, context.definitions);
    // The counter starts from the stored byte length, which counts each CR LF as two.
    fields.remarkLength = static_cast<int>(ArrayToText(record.Bemerkungen, kRemarkMaxLength).size());
    for (int k = 0; k < kLanguageRows; ++k)
        loadBindings(kLanguageRowBindings, record.Fremdsprachen[k], fields.languages[k]);
    for (int k = 0; k < kCompletedRows; ++k)
        loadBindings(kCompletedRowBindings, record.abgeschlosseneFaecher[k], fields.completed[k]);

    // A `zurueck` of 0 shows "X" in both boxes; 3, for example, shows "3" and "4".
    if (record.zurueck == 0) {
        fields.demotedSemesters = {QStringLiteral("X"), QStringLiteral("X")};
    } else {
        fields.demotedSemesters = {QString::number(record.zurueck), QString::number(record.zurueck + 1)};
    }
    return fields;
}

StoreResult StoreEditor(EditorFields& fields, StudentRecord& record, Ui& ui, bool& dirty)
{
    StoreResult result;
    bool changed = false;
    // Transliteration runs before any store, so the record receives only characters a record text
    // can hold; the replaced ones are reported at the end.
    result.replacedCharacters = TransliterateEditorTexts(fields);

    // Status is stored first, by its own rule; storeBindings then passes over the status binding
    // without writing it.
    changed |= storeStatus(fields, record, ui, result);
    // Captured after the status step and compared after the record bindings, so nameChanged
    // reflects only edits to `Name` or `Vorname`.
    const std::pair nameBefore{record.Name.get(), record.Vorname.get()};
    // Remarks and notes mark the data changed like every other field: an edit that never
    // reaches the save question would be lost when the program ends.
    changed |= storeBindings(kRecordBindings, fields, record);
    result.nameChanged = std::pair{record.Name.get(), record.Vorname.get()} != nameBefore;
    // Refreshed from the record so the counter shows the cut length after a long remark was
    // trimmed.
    fields.remarkLength = static_cast<int>(ArrayToText(record.Bemerkungen, kRemarkMaxLength).size());
    for (int k = 0; k < kLanguageRows; ++k)
        changed |= storeBindings(kLanguageRowBindings, fields.languages[k], record.Fremdsprachen[k]);
    for (int k = 0; k < kCompletedRows; ++k)
        changed |= storeBindings(kCompletedRowBindings, fields.completed[k], record.abgeschlosseneFaecher[k]);
    // Subject rows come last and may ask the subject-exchange question through `ui`.
    for (int row = 1; row <= kEditorSubjectRows; ++row)
        changed |= storeSubjectRow(fields.subjects[row - 1], record.row(row), ui);

    // `dirty` is set here and never cleared, so a change marked earlier stays marked.
    if (changed)
        dirty = true;
    if (!result.replacedCharacters.isEmpty())
        ui.message(MessageKind::Information, ReplacedCharactersMessage(result.replacedCharacters));
    return result;
}

void SubjectChanged(EditorFields& fields, int row, const EditorContext& context, bool& dirty)
{
    // Rows outside 1..kEditorSubjectRows are ignored and leave `dirty` untouched.
    if (row < 1 || row > kEditorSubjectRows)
        return;
    SubjectRowFields& subject = fields.subjects[row - 1];
    // From row 10 on, the HF mark follows the catalogue: a nonzero FindSubject result with the
    // main-subject attribute sets it, and zero clears it.
    if (row >= kFirstFurtherRow)
        subject.hauptfach =
            FindSubject(context.catalogue, fromQString(subject.fachname), kAttrHauptfach) != 0;
    // Any selection marks the data dirty, even before StoreEditor writes the new subject into the
    // record.
    dirty = true;
    recomputeHoursFromFields(fields, context);
}

void HauptfachMarkChanged(EditorFields& fields, const EditorContext& context)
{
    // Does not set `dirty`; the mark reaches the record, and sets `dirty`, only through
    // StoreEditor.
    recomputeHoursFromFields(fields, context);
}

}  // namespace velmora
