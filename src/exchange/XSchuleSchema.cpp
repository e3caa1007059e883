/*
 * Loads the shipped XSchule schema with libxml2 and checks documents against it, reporting only
 * the first error as text. load first checks that the catalog and the schema exist. Then, under a
 * process-wide mutex, it sets up libxml2 once, adds the folder's catalog and parses the schema
 * into a Parsed that frees it on destruction. The two firstError overloads share validate: one
 * parses UTF-8 bytes first, the other checks an XmlTree's document directly. Both route libxml2's
 * structured errors to keepFirstError, which keeps the earliest message.
 */
#include "exchange/XSchuleSchema.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

#include "storage/ProgramFolder.h"

namespace velmora::xschule {

namespace {

// Relative to the folder passed to load.
const QString kSchemaFile = QStringLiteral("xsd/xschule/1.2/xschule.xsd");

// libxml2 keeps its catalogs and entity loader process-wide: they are set up once, and every
// schema folder's catalog is added before its schema is parsed.
std::mutex& libxmlMutex()
{
    // Function-local static, so the mutex exists before its first use from any caller.
    static std::mutex mutex;
    return mutex;
}

void setUpLibxml()
{
    static std::once_flag once;
    // call_once runs the initialisation once per process, even if it is reached again by later
    // loads.
    std::call_once(once, [] {
        xmlInitParser();
        xmlInitializeCatalog();
        // After the catalog, nothing may be fetched from the network.
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    });
}

QString messageText(const xmlError* error)
{
    // A null message becomes an empty text, and surrounding white space is trimmed.
    QString text = QString::fromUtf8(error->message ? error->message : "").trimmed();
    if (error->line > 0)
        text = QStringLiteral("Zeile %1: %2").arg(error->line).arg(text);
    return text;
}

// Keeps the first error libxml2 reports.
void keepFirstError(void* context, xmlErrorPtr error)
{
    // The context is the address of the caller's optional, which must outlive the libxml2 context
    // that calls back here.
    auto* first = static_cast<std::optional<QString>*>(context);
    // Once one message is kept, every later error is dropped.
    if (!first->has_value() && error != nullptr)
        *first = messageText(error);
}

}  // namespace

// Owns the parsed schema, so destroying the Schema frees it through parsed_; a null pointer is
// left alone.
struct Schema::Parsed {
    xmlSchemaPtr schema = nullptr;
    ~Parsed()
    {
        if (schema != nullptr)
            xmlSchemaFree(schema);
    }
};

Schema::Schema(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}

Schema::~Schema() = default;

std::unique_ptr<Schema> Schema::load(const QString& folder, QString* error)
{
    const QDir dir(folder);
    const QString catalog = dir.filePath(QStringLiteral("catalog.xml"));
    const QString schemaPath = dir.filePath(kSchemaFile);
    // Checked before touching libxml2, so a missing folder gives its own message rather than a
    // parser error.
    if (!QFileInfo::exists(catalog) || !QFileInfo::exists(schemaPath)) {
        if (error != nullptr)
            *error = QStringLiteral("Das XSchule-Schema fehlt im Ordner\r%1")
                         .arg(QDir::toNativeSeparators(folder));
        return nullptr;
    }
    // The lock is held until return and covers catalog loading and schema parsing.
    std::lock_guard<std::mutex> lock(libxmlMutex());
    setUpLibxml();
    // The catalog is added before parsing so that imported schemas resolve through it.
    xmlLoadCatalog(QFile::encodeName(catalog).constData());

    std::optional<QString> first;
    xmlSchemaParserCtxtPtr context = xmlSchemaNewParserCtxt(QFile::encodeName(schemaPath).constData());
    // `first` lives in this frame, and the context is freed before the function returns, so the
    // callback never sees a dangling pointer.
    xmlSchemaSetParserStructuredErrors(context, keepFirstError, &first);
    auto parsed = std::make_unique<Parsed>();
    parsed->schema = xmlSchemaParse(context);
    xmlSchemaFreeParserCtxt(context);
    if (parsed->schema == nullptr) {
        if (error != nullptr)
            *error = QStringLiteral("Das XSchule-Schema kann nicht gelesen werden:\r%1")
                         .arg(first.value_or(QString()));
        return nullptr;
    }
    // Uses new rather than make_unique because the constructor is private.
    return std::unique_ptr<Schema>(new Schema(std::move(parsed)));
}

namespace {

std::optional<QString> validate(xmlSchemaPtr schema, xmlDocPtr doc)
{
    std::optional<QString> first;
    xmlSchemaValidCtxtPtr context = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(context, keepFirstError, &first);
    // xmlSchemaValidateDoc returns 0 for a valid document and non-zero otherwise.
    const int result = xmlSchemaValidateDoc(context, doc);
    xmlSchemaFreeValidCtxt(context);
    // A failure that reported nothing through the callback still needs a message, so callers can
    // tell it from success.
    if (result != 0 && !first)
        first = QStringLiteral("Das Dokument entspricht nicht dem Schema.");
    // A message captured while the result is 0 is discarded, so only the return code decides
    // validity.
    return result == 0 ? std::nullopt : first;
}

}  // namespace

std::optional<QString> Schema::firstError(const QByteArray& document) const
{
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (parser == nullptr)
        return QStringLiteral("kein Speicher für die Prüfung");
    // NOERROR and NOWARNING keep libxml2 from printing its own reports, so the error is read from
    // the context instead; NONET keeps references off the network.
    xmlDocPtr doc =
        xmlCtxtReadMemory(parser, document.constData(), static_cast<int>(document.size()), "zeugnis.xml",
                          "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) {
        // Read before xmlFreeParserCtxt, because the error is held by the parser context.
        const xmlError* error = xmlCtxtGetLastError(parser);
        std::optional<QString> first =
            error != nullptr ? messageText(error) : QStringLiteral("kein wohlgeformtes XML");
        xmlFreeParserCtxt(parser);
        return first;
    }
    xmlFreeParserCtxt(parser);
    std::optional<QString> first = validate(parsed_->schema, doc);
    xmlFreeDoc(doc);
    return first;
}

std::optional<QString> Schema::firstError(const XmlTree& document) const
{
    // Validates the tree as built, without serialising and reparsing it.
    return validate(parsed_->schema, document.document());
}

QString SchemaFolderOf(const QString& executableFolder)
{
    QString beside = QDir(executableFolder).filePath(QStringLiteral("xschule"));
    // A folder beside the executable wins; otherwise the shared folder's path is returned without
    // checking that it exists.
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir(SharedFolderOf(executableFolder)).filePath(QStringLiteral("xschule"));
}

}  // namespace velmora::xschule
