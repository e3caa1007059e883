// The XML template reader with the import into a record, fed like a file: size bound first.

#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "exchange/XmlImport.h"
#include "fuzz/FuzzSupport.h"
#include "support/BuiltInDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const velmora::testing::BuiltInDefaults defaults;
    QByteArray bytes = velmora::fuzz::InputBytes(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    velmora::StudentRecord record;
    velmora::MakeBlankRecord(record, velmora::kTemplateKey, defaults.get());
    velmora::XmlSchuelerImport(device, QStringLiteral("Vorlage.XML"), record, defaults.get());
    return 0;
}
