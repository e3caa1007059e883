#pragma once

// The template record for new students, kept as "VorlageDS.XML" in the program folder.

#include <QString>
#include <vector>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "exchange/XmlImport.h"

namespace velmora {

inline const QString kTemplateFileName = QStringLiteral("VorlageDS.XML");

// Shows the reader's messages in their order.
void ShowImportMessages(Ui& ui, const std::vector<XmlImportMessage>& messages);

// Start-up: the template becomes a blank template record; when the program folder holds
// "VorlageDS.XML" and the file is accepted, the template is the record read, named " ???".
// The template counts as unchanged afterwards.
void LoadTemplate(Session& session, Ui& ui);

// Writes the template to "VorlageDS.XML" (layout after the setting XmlKurzform) when it has
// changed and marks it unchanged. False, with the reason, when the file cannot be written;
// the template then stays marked as changed.
bool SaveTemplateIfChanged(Session& session, QString* errorString = nullptr);

// The same, with an error message when the file cannot be written.
void SaveTemplateOrReport(Session& session, Ui& ui);

}  // namespace velmora
