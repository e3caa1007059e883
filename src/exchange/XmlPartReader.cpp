#include "exchange/XmlPartReader.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QSet>

#include "data/Cp1252.h"
#include "exchange/TextEncoding.h"

namespace velmora {

namespace {

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The declared encoding no longer holds once the bytes are UTF-8.
QByteArray withUtf8Declaration(QByteArray utf8)
{
    if (!utf8.startsWith("<?xml"))
        return utf8;
    const qsizetype end = utf8.indexOf("?>");
    if (end < 0)
        return utf8;
    static const QRegularExpression encoding(QStringLiteral(R"(encoding\s*=\s*("[^"]*"|'[^']*'))"));
    QString declaration = QString::fromUtf8(utf8.left(end));
    declaration.replace(encoding, QStringLiteral("encoding=\"UTF-8\""));
    return declaration.toUtf8() + utf8.mid(end);
}

// Where the markup starting at `at` ("<?", "<!--", "<![CDATA[", "<!DOCTYPE ...>") ends; -1 when
// it does not end.
qsizetype pastMarkup(const QByteArray& utf8, qsizetype at)
{
    if (QByteArrayView(utf8).sliced(at).startsWith("<![CDATA[")) {
        const qsizetype end = utf8.indexOf("]]>", at + 9);
        return end < 0 ? -1 : end + 3;
    }
    if (utf8.mid(at, 4) == "<!--") {
        const qsizetype end = utf8.indexOf("-->", at + 4);
        return end < 0 ? -1 : end + 3;
    }
    if (utf8[at + 1] == '?') {
        const qsizetype end = utf8.indexOf("?>", at + 2);
        return end < 0 ? -1 : end + 2;
    }
    // A document type declaration, possibly with an internal subset in brackets.
    const qsizetype bracket = utf8.indexOf('[', at);
    const qsizetype close = utf8.indexOf('>', at);
    qsizetype end = close;
    if (bracket >= 0 && (close < 0 || bracket < close)) {
        const qsizetype subsetEnd = utf8.indexOf(']', bracket);
        end = subsetEnd < 0 ? -1 : utf8.indexOf('>', subsetEnd);
    }
    return end < 0 ? -1 : end + 1;
}

// Where the first element starts: past the declaration, processing instructions, comments
// and a document type declaration; -1 when there is no element.
qsizetype firstElementStart(const QByteArray& utf8)
{
    qsizetype at = 0;
    for (;;) {
        at = utf8.indexOf('<', at);
        if (at < 0 || at + 1 >= utf8.size())
            return -1;
        const char next = utf8[at + 1];
        if (next != '?' && next != '!')
            return at;
        at = pastMarkup(utf8, at);
        if (at < 0)
            return -1;
    }
}

bool isXmlSpaceByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipSpace(const QByteArray& utf8, qsizetype at)
{
    while (at < utf8.size() && isXmlSpaceByte(utf8[at]))
        ++at;
    return at;
}

// Past the attributes of the start tag whose name ends at `at`, with the tag's end ("/>" or
// ">") appended to `out`; -1 when the attributes are not well-formed (a missing "=" or quote,
// a '<' in a value, an attribute given twice).
qsizetype pastAttributes(const QByteArray& utf8, qsizetype at, QByteArray& out)
{
    QSet<QByteArrayView> names;
    for (;;) {
        at = skipSpace(utf8, at);
        if (at >= utf8.size())
            return -1;
        if (utf8[at] == '>') {
            out += '>';
            return at + 1;
        }
        if (utf8[at] == '/') {
            if (at + 1 >= utf8.size() || utf8[at + 1] != '>')
                return -1;
            out += "/>";
            return at + 2;
        }
        const qsizetype nameStart = at;
        while (at < utf8.size() && !isXmlSpaceByte(utf8[at]) && utf8[at] != '=' && utf8[at] != '>' &&
               utf8[at] != '/')
            ++at;
        const QByteArrayView name = QByteArrayView(utf8).sliced(nameStart, at - nameStart);
        at = skipSpace(utf8, at);
        if (name.isEmpty() || at >= utf8.size() || utf8[at] != '=')
            return -1;
        at = skipSpace(utf8, at + 1);
        if (at >= utf8.size() || (utf8[at] != '"' && utf8[at] != '\''))
            return -1;
        const qsizetype close = utf8.indexOf(utf8[at], at + 1);
        if (close < 0 || QByteArrayView(utf8).sliced(at + 1, close - at - 1).contains('<'))
            return -1;
        if (names.contains(name))
            return -1;
        names.insert(name);
        at = close + 1;
    }
}

// The text with every start tag reduced to its name. The reader uses no attribute, and the
// parser compares each attribute of a tag with all before it, which makes a tag of many
// attributes cost their square; here they are checked in one pass instead. Where they are not
// well-formed the text ends, so the parser reports its fault at that tag.
QByteArray withoutAttributes(const QByteArray& utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    qsizetype at = 0;
    while (at < utf8.size()) {
        const qsizetype tag = utf8.indexOf('<', at);
        if (tag < 0 || tag + 1 >= utf8.size()) {
            out += QByteArrayView(utf8).sliced(at);
            break;
        }
        out += QByteArrayView(utf8).sliced(at, tag - at);
        const char kind = utf8[tag + 1];
        if (kind == '!' || kind == '?' || kind == '/') {
            const qsizetype end = kind == '/' ? utf8.indexOf('>', tag) + 1 : pastMarkup(utf8, tag);
            if (end <= 0) {
                out += QByteArrayView(utf8).sliced(tag);
                break;
            }
            out += QByteArrayView(utf8).sliced(tag, end - tag);
            at = end;
            continue;
        }
        qsizetype nameEnd = tag + 1;
        while (nameEnd < utf8.size() && !isXmlSpaceByte(utf8[nameEnd]) && utf8[nameEnd] != '>' &&
               utf8[nameEnd] != '/')
            ++nameEnd;
        const qsizetype tagStart = out.size();
        out += QByteArrayView(utf8).sliced(tag, nameEnd - tag);
        at = pastAttributes(utf8, nameEnd, out);
        if (at < 0) {
            out.truncate(tagStart);
            break;
        }
    }
    return out;
}

const QByteArray kBodyStart("<velmora-body>");
const QByteArray kBodyEnd("</velmora-body>");

}  // namespace

QString NormalizedXmlText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool pendingBlank = false;
    for (QChar c : text) {
        if (isXmlSpace(c)) {
            pendingBlank = !result.isEmpty();
            continue;
        }
        if (pendingBlank)
            result += u' ';
        pendingBlank = false;
        result += c;
    }
    return result;
}

QByteArray XmlBytesForParser(const QByteArray& fileBytes, bool* readAsUtf8)
{
    static const QByteArray kUtf8Mark("\xEF\xBB\xBF");
    const bool unmarkedUtf8 = !fileBytes.startsWith(kUtf8Mark) && IsUtf8BeyondAscii(fileBytes);
    if (readAsUtf8)
        *readAsUtf8 = unmarkedUtf8;
    QByteArray utf8 = fileBytes.startsWith(kUtf8Mark) ? fileBytes.mid(kUtf8Mark.size())
                      : unmarkedUtf8                  ? fileBytes
                                     : QByteArray::fromStdString(cp1252::toUtf8(fileBytes.toStdString()));
    // Control characters XML does not allow would stop the parser; a record text may still
    // hold one, so it is read as a blank.
    for (char& c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r')
            c = ' ';
    }
    return withUtf8Declaration(withoutAttributes(utf8));
}

XmlPartReader::XmlPartReader(const QByteArray& fileBytes) : data_(XmlBytesForParser(fileBytes, &readAsUtf8_))
{
    // Files may hold several top-level elements one after another (two records written into
    // one file, say). The parser takes only one, so the elements go into a body element of
    // our own that is never handed out.
    const qsizetype start = firstElementStart(data_);
    if (start >= 0) {
        data_.insert(start, kBodyStart);
        bodyStart_ = start;
        data_.append(kBodyEnd);
        wrapped_ = true;
    }
    reader_.addData(data_);
    reader_.setNamespaceProcessing(false);
}

XmlPartReader::Token XmlPartReader::fetch()
{
    if (finished_)
        return {QXmlStreamReader::EndDocument, {}, {}, false, 0, false};
    const QXmlStreamReader::TokenType type = reader_.readNext();
    if (type == QXmlStreamReader::Invalid || type == QXmlStreamReader::EndDocument)
        finished_ = true;
    const bool declaresEntities = type == QXmlStreamReader::DTD && !reader_.entityDeclarations().isEmpty();
    return {type,
            reader_.qualifiedName().toString(),
            reader_.text().toString(),
            reader_.isCDATA(),
            reader_.characterOffset(),
            declaresEntities};
}

XmlPartReader::Token XmlPartReader::take()
{
    if (!pending_.empty()) {
        Token token = std::move(pending_.front());
        pending_.pop_front();
        return token;
    }
    return fetch();
}

XmlPart XmlPartReader::next()
{
    if (done_)
        return last_;
    for (;;) {
        Token token = take();
        std::optional<XmlPart> part;
        switch (token.type) {
        case QXmlStreamReader::StartDocument:
            part = XmlPart::Prolog;
            break;
        case QXmlStreamReader::Comment:
            part = XmlPart::Comment;
            break;
        case QXmlStreamReader::StartElement:
            part = startElement(token);
            break;
        case QXmlStreamReader::EndElement:
            part = endElement(token);
            break;
        case QXmlStreamReader::Characters:
            part = characters(token);
            break;
        case QXmlStreamReader::DTD:
            done_ = token.declaresEntities;
            part = token.declaresEntities ? XmlPart::Entities : XmlPart::Other;
            break;
        case QXmlStreamReader::Invalid:
            done_ = true;
            part = XmlPart::Error;
            break;
        case QXmlStreamReader::EndDocument:
            done_ = true;
            part = XmlPart::End;
            break;
        default:  // processing instructions, unresolved entity references
            part = XmlPart::Other;
            break;
        }
        if (part)
            return last_ = *part;
    }
}

QString XmlPartReader::faultPlace() const
{
    qint64 column = reader_.columnNumber();
    if (wrapped_) {
        // Our body element's tags are no part of the file: a fault in the end tag (after the
        // file's last character) is told by its line alone, and on the line of the start tag
        // the columns behind it move back by its length.
        const QByteArray before = data_.left(bodyStart_);
        const qint64 bodyLine = before.count('\n') + 1;
        const qint64 bodyColumn = QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size();
        const qint64 characters = QString::fromUtf8(data_).size();
        if (reader_.characterOffset() > characters - kBodyEnd.size())
            column = 0;
        else if (reader_.lineNumber() == bodyLine && column > bodyColumn)
            column -= kBodyStart.size();
    }
    // At the end of the text the column says nothing (it is 0 after the last line break).
    return column > 0 ? QStringLiteral("Fehler in Zeile %1, Spalte %2").arg(reader_.lineNumber()).arg(column)
                      : QStringLiteral("Fehler in Zeile %1").arg(reader_.lineNumber());
}

std::optional<XmlPart> XmlPartReader::startElement(const Token& token)
{
    if (wrapped_ && !bodySeen_) {
        bodySeen_ = true;
        return std::nullopt;
    }
    name_ = token.name;
    // "<a/>" reports its end at the same place as its start.
    Token after = take();
    if (after.type == QXmlStreamReader::EndElement && after.offset == token.offset) {
        if (open_.isEmpty())
            closed_ = true;
        return XmlPart::EmptyTag;
    }
    pending_.push_front(std::move(after));
    open_.append(name_);
    return XmlPart::StartTag;
}

std::optional<XmlPart> XmlPartReader::endElement(const Token& token)
{
    if (open_.isEmpty())  // the body element's end
        return std::nullopt;
    name_ = token.name;
    open_.removeLast();
    if (open_.isEmpty())
        closed_ = true;
    return XmlPart::EndTag;
}

std::optional<XmlPart> XmlPartReader::characters(const Token& token)
{
    if (token.cdata)
        return XmlPart::Other;
    // Text may arrive in pieces; the part is all of it up to the next markup.
    QString text = token.text;
    for (;;) {
        Token more = take();
        if (more.type != QXmlStreamReader::Characters || more.cdata) {
            pending_.push_front(std::move(more));
            break;
        }
        text += more.text;
    }
    text_ = NormalizedXmlText(text);
    if (text_.isEmpty() || open_.isEmpty())
        return std::nullopt;
    name_ = open_.last();
    return XmlPart::Content;
}

}  // namespace velmora
