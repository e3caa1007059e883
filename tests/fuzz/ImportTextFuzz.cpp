// The text import with its column settings, as the import command runs it: the input's first
// bytes are the "IMPORT.CFG" records, the rest is the text file.

#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "commands/exchange/TextImportCommand.h"
#include "exchange/ImportConfig.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora;
    static const QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    const QByteArray input = fuzz::InputBytes(data, size);
    const qsizetype configSize = std::min<qsizetype>(input.size(), sizeof(ImportConfig::columns));
    const QString configPath = folder.filePath(kImportConfigFile);
    const QString textPath = folder.filePath(QStringLiteral("Schueler.TXT"));
    fuzz::WriteInputFile(configPath, input.left(configSize));
    fuzz::WriteInputFile(textPath, input.mid(configSize));

    Session session = fuzz::BuiltInSession(folder.path() + QLatin1Char('/'));
    fuzz::SilentUi ui;
    ImportTextFrom(session, ui, textPath, configPath);
    return 0;
}
