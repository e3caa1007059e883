#include "print/render/PdfFileEdits.h"

#include <algorithm>
#include <optional>

#include "storage/FileIo.h"

namespace velmora::print {

namespace {

constexpr qint64 kChunk = qint64{1} << 20;
// A ToUnicode table of a font with every glyph of the Basic Multilingual Plane is far smaller.
constexpr qint64 kLargestTable = kChunk;

// The offset of the first `token` in `file` at or after `from`, or -1.
qint64 find(QIODevice& file, const QByteArray& token, qint64 from)
{
    for (qint64 at = from; file.seek(at);) {
        const QByteArray chunk = file.read(kChunk);
        if (const qsizetype found = chunk.indexOf(token); found >= 0)
            return at + found;
        if (file.atEnd() || chunk.size() < token.size())
            return -1;
        at += chunk.size() - token.size() + 1;
    }
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Every character "<0009>" that a bfrange or bfchar list of a table gives a glyph becomes
// "<0020>". A bfrange entry is "<first> <last> <character>" or "<first> <last> [<character> ...]",
// a bfchar entry "<glyph> <character>".
class TabsToSpaces {
public:
    explicit TabsToSpaces(QByteArray& table) : table_(table) {}

    void run()
    {
        for (qsizetype i = 0; i >= 0 && i < table_.size();)
            i = step(i);
    }

private:
    enum class List { None, Range, Char };

    // Reads what starts at `i`; where reading goes on, or -1 when the table ends unfinished.
    qsizetype step(qsizetype i)
    {
        const char c = table_.at(i);
        if (c == '<')
            return hexString(i);
        if (c == '[' || c == ']') {
            inArray_ = c == '[';
            if (!inArray_)
                position_ = 0;
            return i + 1;
        }
        return isLetter(c) ? word(i) : i + 1;
    }

    qsizetype hexString(qsizetype i)
    {
        const qsizetype end = table_.indexOf('>', i);
        if (end < 0)
            return -1;
        if (namesCharacter() && QByteArrayView(table_).sliced(i + 1, end - i - 1) == "0009")
            table_.replace(i + 1, 4, "0020");
        if (!inArray_)
            position_ = (position_ + 1) % (list_ == List::Range ? 3 : 2);
        return end + 1;
    }

    qsizetype word(qsizetype i)
    {
        qsizetype end = i;
        while (end < table_.size() && isLetter(table_.at(end)))
            ++end;
        const QByteArrayView name = QByteArrayView(table_).sliced(i, end - i);
        if (name == "beginbfrange" || name == "beginbfchar") {
            list_ = name == "beginbfrange" ? List::Range : List::Char;
            position_ = 0;
        } else if (name == "endbfrange" || name == "endbfchar") {
            list_ = List::None;
        }
        return end;
    }

    // The hexadecimal string at hand is a character (not a glyph) of a list.
    bool namesCharacter() const
    {
        return list_ != List::None && (inArray_ || (list_ == List::Range && position_ == 2) ||
                                       (list_ == List::Char && position_ == 1));
    }

    QByteArray& table_;
    List list_ = List::None;
    int position_ = 0;  // of the next hexadecimal string in its entry
    bool inArray_ = false;
};

bool copyRange(QIODevice& from, qint64 begin, qint64 end, QIODevice& to)
{
    if (!from.seek(begin))
        return false;
    for (qint64 at = begin; at < end;) {
        const QByteArray chunk = from.read(std::min(kChunk, end - at));
        if (chunk.isEmpty() || !WriteAll(to, chunk))
            return false;
        at += chunk.size();
    }
    return true;
}

// A PDF text string: UTF-16 with its byte order mark, in hexadecimal.
QByteArray pdfTextString(const QString& text)
{
    QByteArray utf16("FEFF");
    for (const QChar c : text)
        utf16 += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return '<' + utf16 + '>';
}

// Where Qt's writer put the parts of the file the properties change.
struct Layout {
    qint64 entriesBegin = -1;  // the entries before the creator in the document information
    qint64 entriesEnd = -1;    // "/Creator"
    qint64 xref = -1;          // the cross-reference table
    qint64 startxref = -1;     // "startxref"
    qint64 start = -1;         // the table's offset written after "startxref"
    qint64 startEnd = -1;      // the end of that line
};

// The layout Qt's writer gives a file: the document information (title, creator, producer,
// creation date) at the top, one cross-reference table, then "startxref" and its offset.
std::optional<Layout> layoutOf(QIODevice& file)
{
    constexpr qint64 kTail = 1024;
    constexpr qint64 kHead = qint64{64} * 1024;
    Layout layout;
    const qint64 size = file.size();
    const qint64 tailBegin = std::max<qint64>(0, size - kTail);
    if (!file.seek(tailBegin))
        return std::nullopt;
    const QByteArray tail = file.read(kTail);
    const qsizetype startxref = tail.lastIndexOf("startxref\n");
    const qsizetype numberEnd = startxref < 0 ? -1 : tail.indexOf('\n', startxref + 10);
    if (numberEnd < 0)
        return std::nullopt;
    bool ok = false;
    layout.start = tail.mid(startxref + 10, numberEnd - startxref - 10).trimmed().toLongLong(&ok);
    layout.startxref = tailBegin + startxref;
    layout.startEnd = tailBegin + numberEnd;
    layout.xref = layout.start;
    if (!ok || layout.xref <= 0 || layout.xref >= layout.startxref || !file.seek(layout.xref) ||
        file.read(5) != "xref\n" || !file.seek(0))
        return std::nullopt;

    const QByteArray head = file.read(std::min(kHead, layout.xref));
    const qsizetype date = head.indexOf("/CreationDate");
    const qsizetype dictionary = date < 0 ? -1 : head.lastIndexOf("<<", date);
    const qsizetype creator = dictionary < 0 ? -1 : head.indexOf("/Creator", dictionary);
    if (creator < 0 || creator > date)
        return std::nullopt;
    const qsizetype title = head.indexOf("/Title", dictionary);
    layout.entriesBegin = title >= 0 && title < creator ? title : creator;
    layout.entriesEnd = creator;
    return layout;
}

}  // namespace

bool MapTabsToSpaces(QFile& file)
{
    for (qint64 at = 0; (at = find(file, "begincmap", at)) >= 0;) {
        const qint64 end = find(file, "endcmap", at);
        if (end < 0)
            break;
        if (end - at <= kLargestTable) {
            if (!file.seek(at))
                return false;
            QByteArray table = file.read(end - at);
            const QByteArray read = table;
            TabsToSpaces(table).run();
            if (table != read && (!file.seek(at) || !WriteAll(file, table)))
                return false;
        }
        at = end;
    }
    return file.error() == QFileDevice::NoError && file.flush();
}

bool CopyWithProperties(QIODevice& from, QIODevice& to, const PdfProperties& properties)
{
    const std::optional<Layout> layout = layoutOf(from);
    if (!layout)
        return copyRange(from, 0, from.size(), to);

    QByteArray entries;
    if (!properties.title.isEmpty())
        entries += "/Title " + pdfTextString(properties.title) + '\n';
    if (!properties.author.isEmpty())
        entries += "/Author " + pdfTextString(properties.author) + '\n';
    const qint64 shift = entries.size() - (layout->entriesEnd - layout->entriesBegin);
    const auto moved = [&](qint64 offset) { return offset > layout->entriesBegin ? offset + shift : offset; };
    if (!copyRange(from, 0, layout->entriesBegin, to) || !WriteAll(to, entries) ||
        !copyRange(from, layout->entriesEnd, layout->xref, to) || !from.seek(layout->xref))
        return false;

    // The table: "xref", "0 N", then N lines of a ten-digit offset, generation and type, then the
    // trailer.
    constexpr qsizetype kEntryLength = 18;
    while (from.pos() < layout->startxref) {
        QByteArray line = from.readLine();
        if (line.isEmpty())
            return false;
        bool ok = false;
        const qint64 offset = line.left(10).toLongLong(&ok);
        if (ok && line.size() >= kEntryLength && line.at(kEntryLength - 1) == 'n')
            line.replace(0, 10, QByteArray::number(moved(offset)).rightJustified(10, '0'));
        if (!WriteAll(to, line))
            return false;
    }
    return WriteAll(to, "startxref\n" + QByteArray::number(moved(layout->start))) &&
           copyRange(from, layout->startEnd, from.size(), to);
}

}  // namespace velmora::print
