#pragma once

// The XSchule 1.2 schema the program ships, loaded once with libxml2 and used to check every
// digital certificate before it is written. Imported schemas are found through the catalog of
// the schema folder; nothing is fetched from the network.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "exchange/XmlTree.h"

namespace velmora::xschule {

class Schema {
public:
    ~Schema();
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    // Loads "xsd/xschule/1.2/xschule.xsd" of `folder` (which holds "catalog.xml"); nothing, and
    // the reason in `error`, when the schema cannot be read.
    static std::unique_ptr<Schema> load(const QString& folder, QString* error);

    // The first error of the text `document` against the schema ("Zeile 12: ..."); nothing when valid.
    std::optional<QString> firstError(const QByteArray& document) const;
    // The first error of a document built in memory, checked as it is; nothing when valid.
    std::optional<QString> firstError(const XmlTree& document) const;

private:
    struct Parsed;
    explicit Schema(std::unique_ptr<Parsed> parsed);
    std::unique_ptr<Parsed> parsed_;
};

// The schema folder of the running program: "xschule" beside the executable (a build), else
// "xschule" in the shared folder of an installed program.
QString SchemaFolderOf(const QString& executableFolder);

}  // namespace velmora::xschule
