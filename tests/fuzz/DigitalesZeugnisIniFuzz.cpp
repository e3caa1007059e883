// The reader of the digital certificate's settings ("DigitalesZeugnis.INI"): it is read from a
// file, so each input is written to one first.

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "exchange/DigitalesZeugnisIni.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static int run = 0;
    // A new name for every input: the INI reader keeps files it has read.
    const QString path = folder.filePath(QStringLiteral("%1.INI").arg(++run));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(velmora::fuzz::InputBytes(data, size)) != qint64(size))
        return 0;
    file.close();
    const velmora::DigitalesZeugnisRead read = velmora::ReadDigitalesZeugnis(path);
    // Lines that cannot be used are passed over, so whatever is taken is a value the digital
    // certificate can use; a file without a usable line leaves the defaults.
    if (!velmora::DigitalesZeugnisProblem(read.settings).isEmpty())
        std::abort();
    QFile::remove(path);
    return 0;
}
