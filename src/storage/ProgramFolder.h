#pragma once

// Where the program keeps its support files. A folder given on the command line (or in
// VELMORA_HOME) wins. An installed program, whose executable has the shared folder
// "share/velmora" beside its "bin" folder, keeps them in the user's own folder
// (~/.local/share/velmora, on Windows %APPDATA%\Velmora): the shared folder is read-only and
// holds the defaults, which are copied into the user's folder when that folder is made, at the
// first start. Any other program (its build folder, a copied program folder) keeps them beside
// the executable, or in the user's folder when it cannot write there.

#include <QString>

namespace velmora {

struct ProgramFolderPlaces {
    QString given;             // --home or VELMORA_HOME; empty when neither is set
    QString executableFolder;  // the folder of the running executable
    QString userFolder;        // the user's own folder for an installed program
};

// The shared folder of an installed program, relative to the executable's folder.
QString SharedFolderOf(const QString& executableFolder);

// The program folder, absolute and with trailing '/'. For an installed program the user's
// folder is made (and filled with the shared folder's files) when it does not exist; when it
// cannot be made it is still returned, and the start-up reports that it cannot be reached.
QString ResolveProgramFolder(const ProgramFolderPlaces& places);

// The program folder of the running program: `given` (or else VELMORA_HOME), its executable's
// folder and the user's data folder.
QString ProgramFolderOfRunningProgram(const QString& given);

}  // namespace velmora
