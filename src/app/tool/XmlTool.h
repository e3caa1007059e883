#pragma once

// velmora-tool commands for the XML format.

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

// xml [--short] FILE.ORK OUT.XML: the database form of FILE.ORK.
int XmlExportCommand(const ToolArgs& args);
// template FILE.XML OUT.ORK: FILE.XML read as a template record, written as a one-record database.
int TemplateImportCommand(const ToolArgs& args);

}  // namespace velmora::tool
