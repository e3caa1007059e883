#pragma once

// The logic of the subject settings dialog "Fächereinstellungen": one catalogue entry at a
// time is shown and stored; "Beenden" writes the catalogue file and rebuilds the catalogue,
// "Abbrechen" puts the catalogue back as it was when the dialog was opened.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

struct SubjectFlagOption {
    const char* caption;  // UTF-8
    Word SubjectDefinition::*flag;
};
inline constexpr int kSubjectFlagCount = 13;
// The check boxes; the first one is "ist Hauptfach".
extern const std::array<SubjectFlagOption, kSubjectFlagCount> kSubjectFlagOptions;
// The choices of "AufgabenFeld", by value.
QStringList TaskFieldChoices();

// What the dialog shows of one entry. Number fields hold the text as typed.
struct SubjectEntryFields {
    int number = 0;  // display only
    QString Fachname;
    int AufgabenFeld = 0;  // selected choice; -1 when none is selected
    QString Zeugnisposition;
    QString StundenHauptfach;
    QString StundenNormal;
    std::array<bool, kSubjectFlagCount> ticked{};  // by kSubjectFlagOptions
};

SubjectEntryFields SubjectEntryFieldsOf(const SubjectCatalogue& catalogue, int index);

// Stores the fields into entry `index`. A field that is not a number 0..65535 is reported and
// nothing is stored (false). "ist Hauptfach" can only be ticked for entries whose
// HauptfachErlaubt is 1; otherwise it is reported and istHauptfach stays as it was.
bool StoreSubjectEntry(SubjectCatalogue& catalogue, int index, const SubjectEntryFields& fields, Ui& ui);

class SubjectSettingsForm {
public:
    // The entry the dialog shows; remembered between openings.
    int selectedEntry() const { return selected_; }

    // On showing: stores the editor, keeps the catalogue for "Abbrechen" and returns the
    // remembered entry.
    SubjectEntryFields open(Session& session, Ui& ui);
    // The up/down control: stores the shown entry, then shows `entry` (kept in 0..30).
    // Nothing when storing failed; the shown entry stays selected.
    std::optional<SubjectEntryFields> moveTo(Session& session, Ui& ui, int entry,
                                             const SubjectEntryFields& shown);
    // "Standard einstellen": the default catalogue in memory; the file is written by "Beenden".
    SubjectEntryFields restoreDefaults(Session& session);
    // "Beenden": stores the shown entry, writes "FachDef4.DAT" and rebuilds the catalogue.
    // False when the dialog stays open (a field was refused or the file could not be written,
    // so the changes are still in memory).
    bool finish(Session& session, Ui& ui, const SubjectEntryFields& shown);
    // "Abbrechen": entries stored while moving and "Standard einstellen" are undone, so that
    // tests and computations never use a catalogue that was not saved.
    void cancel(Session& session);

private:
    int selected_ = 1;
    SubjectCatalogue opened_{};
};

}  // namespace velmora
