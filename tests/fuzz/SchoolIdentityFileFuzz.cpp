// The reader of the school's names ("Schulname.DAT").

#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "storage/SchoolIdentityFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = velmora::fuzz::InputBytes(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    // The identity starts with non-empty values, and only when the read reports Loaded is it
    // turned back into file bytes, so the writer gets exactly what the reader produced.
    velmora::SchoolIdentity identity{"Gymnasium am Dom", "Domschule", "GaD"};
    if (velmora::ReadSchoolIdentity(device, identity) == velmora::SchoolIdentityReadStatus::Loaded)
        velmora::SchoolIdentityBytes(identity);
    return 0;
}
