#pragma once

// Which 8-bit encoding a file without a byte-order mark uses: the program's files are
// Windows-1252, but lists exported by today's school administration programs are UTF-8.

#include <QByteArray>

namespace velmora {

// True when the bytes hold at least one non-ASCII character and are valid UTF-8 throughout. Text
// in Windows-1252 with umlauts is practically never valid UTF-8 ("Müller" is the byte 0xFC
// between ASCII letters), so such files are told apart safely.
bool IsUtf8BeyondAscii(const QByteArray& bytes);

}  // namespace velmora
