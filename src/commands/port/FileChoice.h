#pragma once

// File and folder choice of the Ui port.

#include <QString>
#include <optional>

namespace velmora {

struct FileDialogRequest {
    QString title;  // empty: the dialog's usual title
    QString initialFolder;
    QString filter;            // e.g. "Abiturdaten-Datei (*.ORK)"
    QString defaultExtension;  // without dot, e.g. "ORK"
    QString proposedPath;      // save dialogs only
};

class FileChoice {
public:
    virtual ~FileChoice() = default;

    // The chosen path, or nothing when the person cancelled.
    virtual std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) = 0;
    // Save dialogs confirm before an existing file is overwritten.
    virtual std::optional<QString> chooseFileToSave(const FileDialogRequest& request) = 0;
    // A folder (the request's title and initial folder); nothing when the person cancelled.
    virtual std::optional<QString> chooseFolder(const FileDialogRequest& request) = 0;
};

}  // namespace velmora
