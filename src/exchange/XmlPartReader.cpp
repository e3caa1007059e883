#include "exchange/XmlPartReader.h"

#include <QRegularExpression>

#include "data/Cp1252.h"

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

// Where the markup starting at `at` ("<?", "<!--", "<!DOCTYPE ...>") ends; -1 when it does
// not end.
qsizetype pastMarkup(const QByteArray& utf8, qsizetype at)
{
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

QByteArray XmlBytesForParser(const QByteArray& fileBytes)
{
    static const QByteArray kUtf8Mark("\xEF\xBB\xBF");
    QByteArray utf8 = fileBytes.startsWith(kUtf8Mark)
                          ? fileBytes.mid(kUtf8Mark.size())
                          : QByteArray::fromStdString(cp1252::toUtf8(fileBytes.toStdString()));
    // Control characters XML does not allow would stop the parser; a record text may still
    // hold one, so it is read as a blank.
    for (char& c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r')
            c = ' ';
    }
    return withUtf8Declaration(std::move(utf8));
}

XmlPartReader::XmlPartReader(const QByteArray& fileBytes) : data_(XmlBytesForParser(fileBytes))
{
    // Files may hold several top-level elements one after another (two records written into
    // one file, say). The parser takes only one, so the elements go into a body element of
    // our own that is never handed out.
    const qsizetype start = firstElementStart(data_);
    if (start >= 0) {
        data_.insert(start, kBodyStart);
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
