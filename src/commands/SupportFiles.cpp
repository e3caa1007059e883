#include "commands/SupportFiles.h"

#include "data/Catalogue.h"
#include "data/Defaults.h"

namespace velmora {

void LoadSupportFiles(Session& session, Ui&)
{
    // Defaults only for now; the files are read over them.
    SetDefaultSchoolSettings(session.schoolSettings);
    SetDefaultAbiturDefinitions(session.definitions);
    SetDefaultProgramSettings(session.programSettings);
    SetDefaultCatalogue(session.catalogue);
}

}  // namespace velmora
