#pragma once

// Loading the program folder's support files into a session, in start-up order: school
// settings (and the school's names), Abitur definitions, program settings, school lists,
// subject catalogue with the subject lists, and the template record.

#include <QString>
#include <functional>

#include "commands/Session.h"
#include "commands/Ui.h"

namespace velmora {

inline const QString kTemplateFile = QStringLiteral("VorlageDS.XML");

// Reads a single-record XML file into the record it is given; true when the file was accepted.
using TemplateReader = std::function<bool(const QString& path, StudentRecord& record)>;

// The whole start-up sequence. The data folder starts as the program folder when it is not
// set yet. Without a reader the template is the blank template.
void LoadSupportFiles(Session& session, Ui& ui, const TemplateReader& readTemplate = {});

// The steps of LoadSupportFiles, for callers that load further files in between (the print
// options follow the program settings).
void CheckSupportFolders(Session& session, Ui& ui);
void LoadSettingsFiles(Session& session, Ui& ui);
void LoadListsAndCatalogue(Session& session, Ui& ui);

// The blank template; then, when "VorlageDS.XML" is in the program folder and a reader is
// given, the file read into a second blank template, taken with Name " ???" when accepted.
// templateChanged is false afterwards.
void LoadTemplateRecord(Session& session, const TemplateReader& readTemplate = {});

} // namespace velmora
