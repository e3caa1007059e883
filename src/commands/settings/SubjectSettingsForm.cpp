/*
 * Dialog logic for editing the subject catalogue one entry at a time. SubjectEntryFieldsOf turns a
 * catalogue entry into displayable fields, and StoreSubjectEntry checks them and writes them back.
 * The form remembers the selected index between openings and keeps a copy of the catalogue taken
 * by open, which cancel puts back. Both moveTo and finish store the shown entry first and stop
 * when a field is refused. Every index is clamped into the catalogue's range before it is used.
 */
#include "commands/settings/SubjectSettingsForm.h"

#include <algorithm>

#include "commands/editor/NumberField.h"
#include "commands/settings/CatalogueCommands.h"
#include "data/Catalogue.h"
#include "storage/QtText.h"

namespace velmora {

// kMainSubjectFlag refers to the first entry by position, so "ist Hauptfach" must stay at index 0.
const std::array<SubjectFlagOption, kSubjectFlagCount> kSubjectFlagOptions = {{
    {"ist Hauptfach", &SubjectDefinition::istHauptfach},
    {"ist Deutsch (oder Äquivalent (1. oblig. HF))", &SubjectDefinition::istFach1},
    {"ist Mathematik (oder Äquivalent (2. oblig. HF))", &SubjectDefinition::istFach2},
    {"ist Geschichte (u. Polit. Bildung) (oder Äquivalent (3. oblig. HF))", &SubjectDefinition::istFach3},
    {"ist \"normales\" Fach", &SubjectDefinition::istNormal},
    {"ist Fremdsprache", &SubjectDefinition::istFremdsprache},
    {"ist Naturwissenschaft", &SubjectDefinition::istNaturwissenschaft},
    {"ist Kunst (u. Gestaltung) oder Musik (oder Äquivalent)", &SubjectDefinition::istKunstMusik},
    {"Kunst (u. Gestaltung)", &SubjectDefinition::istKunst},
    {"Musik", &SubjectDefinition::istMusik},
    {"ist Religion oder Philosophie (oder Äquivalent)", &SubjectDefinition::istReligionPhilosophie},
    {"ist Sport (oder Äquivalent)", &SubjectDefinition::istSport},
    {"ist Gesellschaftswissenschaft", &SubjectDefinition::istGesellschaftswissenschaft},
}};

namespace {

constexpr int kMainSubjectFlag = 0;  // "ist Hauptfach" in kSubjectFlagOptions

int clampedEntry(int entry)
{
    // An index of -3 becomes 0, and one past the end becomes the last entry.
    return std::clamp(entry, 0, kCatalogueEntries - 1);
}

}  // namespace

QStringList TaskFieldChoices()
{
    return {QStringLiteral("ohne"), QStringLiteral("sprachl.-literar.-künstl."),
            QStringLiteral("gesellschaftswiss."), QStringLiteral("math.-naturwiss.")};
}

SubjectEntryFields SubjectEntryFieldsOf(const SubjectCatalogue& catalogue, int index)
{
    const SubjectDefinition& subject = catalogue[clampedEntry(index)];
    SubjectEntryFields fields;
    // The shown number is clamped too, so it always matches the entry whose values are shown.
    fields.number = clampedEntry(index);
    fields.Fachname = toQString(subject.Fachname.view());
    // A stored value above 3 shows no selection (-1), because TaskFieldChoices has only the
    // choices 0..3.
    fields.AufgabenFeld = subject.AufgabenFeld <= 3 ? subject.AufgabenFeld : -1;
    fields.Zeugnisposition = QString::number(subject.Zeugnisposition);
    fields.StundenHauptfach = QString::number(subject.StundenHauptfach);
    fields.StundenNormal = QString::number(subject.StundenNormal);
    for (int i = 0; i < kSubjectFlagCount; ++i)
        fields.ticked[i] = subject.*kSubjectFlagOptions[i].flag == 1;
    return fields;
}

bool StoreSubjectEntry(SubjectCatalogue& catalogue, int index, const SubjectEntryFields& fields, Ui& ui)
{
    // All number fields are checked before anything is stored, so a refused field leaves
    // the entry as it was.
    const std::optional<Word> position = ReadWordField(fields.Zeugnisposition, ui);
    if (!position)
        return false;
    const std::optional<Word> mainHours = ReadWordField(fields.StundenHauptfach, ui);
    if (!mainHours)
        return false;
    const std::optional<Word> normalHours = ReadWordField(fields.StundenNormal, ui);
    if (!normalHours)
        return false;

    SubjectDefinition& subject = catalogue[clampedEntry(index)];
    subject.Fachname.set(fromQString(fields.Fachname));
    // With no selection (-1) the stored AufgabenFeld is kept.
    if (fields.AufgabenFeld >= 0 && fields.AufgabenFeld <= 3)
        subject.AufgabenFeld = static_cast<Word>(fields.AufgabenFeld);
    subject.Zeugnisposition = *position;
    subject.StundenHauptfach = *mainHours;
    subject.StundenNormal = *normalHours;
    for (int i = 0; i < kSubjectFlagCount; ++i) {
        // "ist Hauptfach" is skipped here because it also depends on HauptfachErlaubt and is
        // handled below.
        if (i == kMainSubjectFlag)
            continue;
        subject.*kSubjectFlagOptions[i].flag = fields.ticked[i] ? 1 : 0;
    }
    // There are three cases. Unticked clears the flag. Ticked with HauptfachErlaubt 1 sets it.
    // Ticked without permission leaves the flag as it was, with a message only when it was not
    // already 1. The function still returns true, because the other fields are already stored.
    if (!fields.ticked[kMainSubjectFlag]) {
        subject.istHauptfach = 0;
    } else if (subject.HauptfachErlaubt == 1) {
        subject.istHauptfach = 1;
    } else if (subject.istHauptfach != 1) {
        ui.message(MessageKind::Error,
                   QStringLiteral("Hauptfächer können nur ausgewählte Fächer werden!\r\r"
                                  "Wenden Sie sich zur Problemklärung an den Programm-Autor!"));
    }
    return true;
}

SubjectEntryFields SubjectSettingsForm::open(Session& session, Ui& ui)
{
    ui.storeEditor();
    // The copy is taken before any change, so cancel restores the catalogue as it was at opening.
    opened_ = session.catalogue;
    return SubjectEntryFieldsOf(session.catalogue, selected_);
}

std::optional<SubjectEntryFields> SubjectSettingsForm::moveTo(Session& session, Ui& ui, int entry,
                                                              const SubjectEntryFields& shown)
{
    // When storing is refused, selected_ is not changed, so the dialog keeps showing the same
    // entry.
    if (!StoreSubjectEntry(session.catalogue, selected_, shown, ui))
        return std::nullopt;
    selected_ = clampedEntry(entry);
    return SubjectEntryFieldsOf(session.catalogue, selected_);
}

SubjectEntryFields SubjectSettingsForm::restoreDefaults(Session& session)
{
    // The whole catalogue in memory is replaced. Unstored edits of the shown entry are lost,
    // because its fields are read again from the defaults.
    SetDefaultCatalogue(session.catalogue);
    return SubjectEntryFieldsOf(session.catalogue, selected_);
}

bool SubjectSettingsForm::finish(Session& session, Ui& ui, const SubjectEntryFields& shown)
{
    if (!StoreSubjectEntry(session.catalogue, selected_, shown, ui))
        return false;
    // When the write fails, the stored changes remain in session.catalogue. A later cancel still
    // restores opened_.
    if (!SaveCatalogueFile(session, ui))
        return false;
    RebuildCatalogue(session, ui);
    ui.refreshViews();
    return true;
}

void SubjectSettingsForm::cancel(Session& session)
{
    // This undoes everything done since open, including entries stored by moveTo and a
    // restoreDefaults.
    session.catalogue = opened_;
}

}  // namespace velmora
