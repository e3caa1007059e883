#pragma once

// A page of the student editor: shows its part of EditorFields and gives it back.

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "commands/editor/EditorFields.h"
#include "commands/session/Session.h"
#include "ui/editor/EditorRequest.h"

class QLabel;

namespace velmora {

class EditorPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The selection lists of the page's boxes.
    virtual void setLists(const Session&) {}
    virtual void showFields(const EditorFields& fields) = 0;
    virtual void collectFields(EditorFields& fields) const = 0;

signals:
    void requested(velmora::EditorRequest request);

protected:
    QToolButton* templateButton(const QString& hintPrefix, TemplateField which, int row,
                                const QString& objectName);
    QPushButton* actionButton(const QString& caption, const QString& hint, EditorAction action, int field = 0,
                              int row = 0);
    // A caption for `buddy`; the caption keeps the program's text, `&` marks an accelerator.
    QLabel* caption(const QString& text, QWidget* buddy);
};

}  // namespace velmora
