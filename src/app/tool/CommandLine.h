#pragma once

// The command line of velmora-tool, read once against the commands' declarations: the command,
// its options and arguments, or what does not fit ("Die Option --shrot gibt es für „xml“
// nicht."), told with the command's usage line and exit status 2.

#include <QString>
#include <QStringList>
#include <span>

#include "app/tool/ToolCommands.h"

namespace velmora::tool {

struct CommandLine {
    const ToolCommand* command = nullptr;  // nullptr: no command, or one that does not exist
    ToolArgs args;                         // `home`: the value of --home as given, if any
    QString problem;                       // what does not fit the command; empty when all does
};

// Reads `arguments` (without the program's name). "--home ORDNER" may stand anywhere; before
// the command's name nothing else.
CommandLine ParseCommandLine(const QStringList& arguments, std::span<const ToolCommand> commands);

}  // namespace velmora::tool
