// The database reader over every format version: a file as it is opened.

#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "storage/DatabaseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = velmora::fuzz::InputBytes(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const velmora::DatabaseReadResult read = velmora::ReadDatabase(device);
    // What was read is written back the way a save writes it.
    if (read.ok())
        velmora::EncodeDatabase(read.records, velmora::CountActiveRecords(read.records));
    return 0;
}
