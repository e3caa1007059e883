#pragma once

// Stored values too long for their forms: a value that does not fit its box even at the
// smallest type size (8 pt) is never printed smaller or cut; the printout is refused before
// anything is printed, naming the student, the value and how many characters fit.

#include <QString>
#include <QStringList>
#include <vector>

#include "commands/session/Session.h"
#include "print/Page.h"

namespace velmora {

// The texts of `documents` that do not fit their boxes at the smallest size, one line each:
// "„Geburtsort“ („WWWW …“): 76 Zeichen, auf dem Formular ist Platz für 52". A text that is no
// stored value is quoted by its start alone ("Text „…“"). Empty when everything fits, or when the session
// measures nothing.
QStringList ValuesTooLong(const Session& session, const std::vector<print::Document>& documents);

// The message of a printout refused for `values` (see ValuesTooLong) of `record`: "Für Vorname
// Name wird nicht gedruckt: ...".
QString ValuesTooLongMessage(const StudentRecord& record, const QStringList& values);
// The same for a printout of several students: `whatIsNotPrinted` ("Die Planung ... wird") and
// the rest of the message.
QString ValuesTooLongMessage(const QString& whatIsNotPrinted, const QStringList& values);

// The same in one line, for the closing list of a group print.
QString ValuesTooLongReason(const QStringList& values);

}  // namespace velmora
