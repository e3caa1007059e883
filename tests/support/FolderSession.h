#pragma once

// A session whose program and data folders are empty temporary folders, with a scripted Ui:
// the setting of the commands that read and write the support files.

#include "commands/session/Session.h"
#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "support/ScriptedUi.h"
#include "support/TemporaryFolder.h"

namespace velmora::testing {

struct FolderSession {
    TemporaryFolder program;
    TemporaryFolder data;
    Session session;
    ScriptedUi ui;

    FolderSession()
    {
        session.programFolder = program.path();
        session.database.dataFolder = data.path();
    }
};

// The same with the built-in school settings and subject catalogue, which the catalogue
// commands start from.
struct CatalogueSession : FolderSession {
    CatalogueSession()
    {
        SetDefaultSchoolSettings(session.schoolSettings);
        SetDefaultCatalogue(session.catalogue);
    }
};

}  // namespace velmora::testing
