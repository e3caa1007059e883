/*
 * Builds an XML document as a libxml2 tree through calls shaped like a stream writer.
 * writeNamespace records declarations, which the first writeStartElement puts on the new root.
 * Each later start tag becomes a child of open_ and takes its place, and writeEndElement moves
 * open_ back to the parent. Attributes and text go to whatever element open_ holds, so they need
 * an element open. The tree owns its xmlDoc until it is destroyed or moved from, and bytes()
 * serialises it.
 */
#include "exchange/XmlTree.h"

#include <libxml/tree.h>
#include <libxml/xmlmemory.h>

#include <utility>

namespace velmora::xschule {

namespace {

const QString kXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// libxml2 takes UTF-8 as unsigned characters.
const xmlChar* utf8(const QByteArray& bytes)
{
    // The pointer lives in the QByteArray's buffer. Each caller here passes a temporary that lasts
    // until its full expression ends, which is after the libxml2 call.
    return reinterpret_cast<const xmlChar*>(bytes.constData());
}

}  // namespace

XmlTree::XmlTree() : doc_(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))) {}

XmlTree::~XmlTree()
{
    if (doc_ != nullptr)
        xmlFreeDoc(doc_);
}

// The moved-from tree keeps a null doc_ and open_, so its destructor frees nothing.
XmlTree::XmlTree(XmlTree&& other) noexcept
    : doc_(std::exchange(other.doc_, nullptr)), open_(std::exchange(other.open_, nullptr)),
      declared_(std::move(other.declared_))
{
}

XmlTree& XmlTree::operator=(XmlTree&& other) noexcept
{
    if (this != &other) {
        if (doc_ != nullptr)
            xmlFreeDoc(doc_);
        doc_ = std::exchange(other.doc_, nullptr);
        open_ = std::exchange(other.open_, nullptr);
        declared_ = std::move(other.declared_);
    }
    return *this;
}

void XmlTree::writeNamespace(const QString& uri, const QString& prefix)
{
    declared_.emplace_back(uri, prefix);
}

xmlNs* XmlTree::namespaceOf(const QString& uri) const
{
    if (uri.isEmpty())
        return nullptr;
    xmlNode* root = xmlDocGetRootElement(doc_);
    // The search starts at the root, so it finds the declarations made there. A uri never passed
    // to writeNamespace yields null and leaves the element without a namespace.
    return xmlSearchNsByHref(doc_, root, utf8(uri.toUtf8()));
}

void XmlTree::writeStartElement(const QString& uri, const QString& name)
{
    xmlNode* element = xmlNewDocNode(doc_, nullptr, utf8(name.toUtf8()), nullptr);
    if (open_ == nullptr) {
        xmlDocSetRootElement(doc_, element);
        for (const auto& [href, prefix] : declared_)
            xmlNewNs(element, utf8(href.toUtf8()), utf8(prefix.toUtf8()));
    } else {
        xmlAddChild(open_, element);
    }
    xmlSetNs(element, namespaceOf(uri));
    open_ = element;
}

void XmlTree::writeEndElement()
{
    // The root's parent is the document node, not an element, so closing the root sets open_ back
    // to null.
    open_ = open_ != nullptr && open_->parent != nullptr && open_->parent->type == XML_ELEMENT_NODE
                ? open_->parent
                : nullptr;
}

void XmlTree::writeAttribute(const QString& uri, const QString& name, const QString& value)
{
    // xml:lang goes through xmlNodeSetLang, which uses the predefined xml prefix and needs no
    // declaration on the root.
    if (uri == kXmlNamespace && name == QStringLiteral("lang"))
        xmlNodeSetLang(open_, utf8(value.toUtf8()));
    else
        xmlNewNsProp(open_, namespaceOf(uri), utf8(name.toUtf8()), utf8(value.toUtf8()));
}

void XmlTree::writeCharacters(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    xmlNodeAddContentLen(open_, utf8(bytes), static_cast<int>(bytes.size()));
}

void XmlTree::writeTextElement(const QString& uri, const QString& name, const QString& text)
{
    writeStartElement(uri, name);
    writeCharacters(text);
    writeEndElement();
}

QByteArray XmlTree::bytes() const
{
    xmlChar* text = nullptr;
    int size = 0;
    // Output is indented and in UTF-8. The buffer comes from libxml2, so it is copied into the
    // QByteArray before xmlFree releases it.
    xmlDocDumpFormatMemoryEnc(doc_, &text, &size, "UTF-8", 1);
    QByteArray out(reinterpret_cast<const char*>(text), size);
    xmlFree(text);
    return out;
}

}  // namespace velmora::xschule
