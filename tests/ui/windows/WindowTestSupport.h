#pragma once

// Opening a window of the main window as a person does, through its menu item or tool button,
// and looking at it while it is open.

#include <QDialog>
#include <QMenuBar>
#include <QToolBar>
#include <functional>

#include "ui/GuiTestSupport.h"

namespace velmora::testing {

class WindowTest : public GuiTest {
protected:
    using Inspect = std::function<void(QDialog&)>;

    // Triggers the menu item reached by `path` (captions from the menu bar down) and hands every
    // window it opens, in turn, to `inspect`; returns how many opened.
    int openThroughMenu(const QStringList& path, const Inspect& inspect)
    {
        QAction* action = menuAction(path);
        if (!action)
            return 0;
        return whileOpen(inspect, [action] { action->trigger(); });
    }

    // The same through the tool bar button with the hint `hint`.
    int openThroughToolButton(const QString& hint, const Inspect& inspect)
    {
        QAction* action = nullptr;
        for (QAction* candidate : find<QToolBar>(QStringLiteral("Schnellauswahl"))->actions()) {
            if (candidate->statusTip() == hint)
                action = candidate;
        }
        EXPECT_NE(action, nullptr) << hint.toStdString();
        if (!action)
            return 0;
        return whileOpen(inspect, [action] { action->trigger(); });
    }

    QAction* menuAction(const QStringList& path) const
    {
        QList<QAction*> actions = window->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& caption : path) {
            found = nullptr;
            for (QAction* action : actions) {
                if (showsCaption(*action, caption))
                    found = action;
            }
            EXPECT_NE(found, nullptr) << caption.toStdString();
            if (!found)
                return nullptr;
            if (found->menu())
                actions = found->menu()->actions();
        }
        return found;
    }

    template <typename T> static T* control(QDialog& dialog, const QString& objectName)
    {
        T* widget = dialog.findChild<T*>(objectName);
        EXPECT_NE(widget, nullptr) << objectName.toStdString();
        return widget;
    }

private:
    int whileOpen(const Inspect& inspect, const std::function<void()>& trigger)
    {
        int opened = 0;
        window->setDialogRunner([&](QDialog& dialog) {
            ++opened;
            dialog.show();
            QApplication::processEvents();
            inspect(dialog);
            dialog.hide();
            return dialog.result();
        });
        trigger();
        return opened;
    }
};

}  // namespace velmora::testing
