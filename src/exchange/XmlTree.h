#pragma once

// A document built in memory as libxml2's tree: the schema check validates what the writer
// built without parsing its text again, and the text is made once, for the file. The writing
// functions follow QXmlStreamWriter's (elements open and close in order); namespaces are
// declared on the root element.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlNs;

namespace velmora::xschule {

class XmlTree {
public:
    XmlTree();
    ~XmlTree();
    XmlTree(XmlTree&& other) noexcept;
    XmlTree& operator=(XmlTree&& other) noexcept;
    XmlTree(const XmlTree&) = delete;
    XmlTree& operator=(const XmlTree&) = delete;

    // Declares `prefix` for `uri` on the root element (before the root is started).
    void writeNamespace(const QString& uri, const QString& prefix);
    // An element in the namespace `uri`, or in none when `uri` is empty.
    void writeStartElement(const QString& uri, const QString& name);
    void writeStartElement(const QString& name) { writeStartElement(QString(), name); }
    void writeEndElement();
    // An attribute of the open element: in the namespace `uri` (xml:lang, xsi:schemaLocation) or
    // in none.
    void writeAttribute(const QString& uri, const QString& name, const QString& value);
    void writeAttribute(const QString& name, const QString& value) { writeAttribute(QString(), name, value); }
    void writeCharacters(const QString& text);
    void writeTextElement(const QString& uri, const QString& name, const QString& text);
    void writeTextElement(const QString& name, const QString& text)
    {
        writeTextElement(QString(), name, text);
    }

    // The document as UTF-8 text with its declaration, indented by two blanks.
    QByteArray bytes() const;
    // The tree for libxml2 (the schema check).
    _xmlDoc* document() const { return doc_; }

private:
    _xmlNs* namespaceOf(const QString& uri) const;

    _xmlDoc* doc_ = nullptr;
    _xmlNode* open_ = nullptr;  // the innermost open element; nothing before the root and after it
    std::vector<std::pair<QString, QString>> declared_;  // uri and prefix, declared on the root in order
};

}  // namespace velmora::xschule
