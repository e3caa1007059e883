// The school list reader (classes, tutors, completed subjects).

#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "storage/SchoolListFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = velmora::fuzz::InputBytes(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const velmora::ListRead read = velmora::ReadListFile(device);
    // A list read is a list written on the next save.
    if (read.status == velmora::ListReadStatus::Loaded)
        velmora::ListFileBytes(read.entries);
    return 0;
}
