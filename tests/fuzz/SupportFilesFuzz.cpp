// The fixed-size support files (settings, school settings, Abitur definitions, subject
// catalogue, print options) through the program's start-up: the input becomes the file whose
// record it fits by size (any other size goes to one of them by its size), and the support
// files are loaded from the folder as the program does when it starts. The other support files
// are missing, as on a fresh installation.

#include <QTemporaryDir>
#include <array>
#include <cstddef>
#include <cstdint>

#include "commands/session/SupportFiles.h"
#include "fuzz/FuzzSupport.h"
#include "storage/AbiturDefinitionsFile.h"
#include "storage/CatalogueFile.h"
#include "storage/PrintOptionsFile.h"
#include "storage/SettingsFiles.h"

namespace {

struct SupportFile {
    const QString& name;
    std::size_t size;
};

const std::array<SupportFile, 5> kSupportFiles{{
    {velmora::kProgramSettingsFile, sizeof(velmora::ProgramSettings)},
    {velmora::kSchoolSettingsFile, sizeof(velmora::SchoolSettings)},
    {velmora::kAbiturDefinitionsFile, sizeof(velmora::AbiturDefinitions)},
    {velmora::kCatalogueFile, sizeof(velmora::SubjectCatalogue)},
    {velmora::kPrintOptionsFile, sizeof(velmora::DruckOptionen)},
}};

const QString& fileFor(std::size_t size)
{
    for (const SupportFile& file : kSupportFiles) {
        if (file.size == size)
            return file.name;
    }
    return kSupportFiles[size % kSupportFiles.size()].name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora;
    static const QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    const QString programFolder = folder.path() + QLatin1Char('/');
    for (const SupportFile& file : kSupportFiles)
        QFile::remove(programFolder + file.name);
    fuzz::WriteInputFile(programFolder + fileFor(size), fuzz::InputBytes(data, size));
    Session session = fuzz::BuiltInSession(programFolder);
    fuzz::SilentUi ui;
    LoadSupportFiles(session, ui);
    return 0;
}
