#pragma once

// A scanner over QXmlStreamReader that hands out the parts of an XML file one at a time, the
// way the template reader consumes them: prolog, comment, start tag, empty-element tag, end tag
// and text content. Content comes with the entities replaced, white space trimmed and inner
// runs of white space packed to one blank; content that is empty after that is skipped.
//
// The input is the file's bytes as stored: Windows-1252 whatever the prolog declares, unless the
// file starts with a UTF-8 byte order mark or its bytes are valid UTF-8 with non-ASCII characters
// in them (then it is read as UTF-8). Attributes are checked but not handed out. Several
// top-level elements one after another are read in turn.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <deque>
#include <optional>

namespace velmora {

// Entities: the document type declares entities of its own. Their expansion could grow a
// small file into gigabytes, so reading ends there, like after Error.
enum class XmlPart { Prolog, Comment, StartTag, EmptyTag, EndTag, Content, Other, Entities, Error, End };

class XmlPartReader {
public:
    explicit XmlPartReader(const QByteArray& fileBytes);

    // The next part; after Entities, Error or End every further call returns the same again.
    XmlPart next();

    // Tags: the element's name; content: the name of the enclosing element.
    const QString& name() const { return name_; }
    // Content: the normalised text.
    const QString& text() const { return text_; }
    // The parser's reason after Error (English, for diagnostics only).
    QString errorString() const { return reader_.errorString(); }
    // Where the parser stopped after Error ("Fehler in Zeile 3, Spalte 7").
    QString faultPlace() const;
    // How many elements are open now.
    qsizetype depth() const { return open_.size(); }
    // True once a top-level element has been closed.
    bool topLevelElementClosed() const { return closed_; }
    // True when the file had no byte-order mark and was recognised as UTF-8 by its bytes.
    bool readAsUtf8() const { return readAsUtf8_; }

private:
    struct Token {
        QXmlStreamReader::TokenType type;
        QString name;
        QString text;
        bool cdata;
        qint64 offset;
        bool declaresEntities;
    };
    Token fetch();
    Token take();
    // The part a token gives, or nothing when it gives none and reading goes on.
    std::optional<XmlPart> startElement(const Token& token);
    std::optional<XmlPart> endElement(const Token& token);
    std::optional<XmlPart> characters(const Token& token);

    bool readAsUtf8_ = false;  // before data_, whose initialiser sets it
    QByteArray data_;
    QXmlStreamReader reader_;
    std::deque<Token> pending_;
    QStringList open_;
    QString name_;
    QString text_;
    bool wrapped_ = false;     // the elements sit in a body element of our own
    qsizetype bodyStart_ = 0;  // where its start tag stands in data_
    bool bodySeen_ = false;    // ... whose start has been skipped
    bool closed_ = false;
    bool finished_ = false;  // the parser has nothing more to give
    bool done_ = false;      // Error or End has been handed out
    XmlPart last_ = XmlPart::End;
};

// XML white space (tab, line feed, carriage return, blank) trimmed and inner runs packed.
QString NormalizedXmlText(const QString& text);

// The file's bytes as UTF-8 with an encoding declaration that says so and start tags without
// attributes, ready for the parser. `readAsUtf8` tells whether unmarked UTF-8 was recognised.
QByteArray XmlBytesForParser(const QByteArray& fileBytes, bool* readAsUtf8 = nullptr);

}  // namespace velmora
