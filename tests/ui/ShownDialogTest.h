#pragma once

// A main window whose dialogs are shown one at a time and inspected while they are open: the
// window and result tests open a dialog through a menu item and look at its controls.

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <functional>

#include "GuiTestSupport.h"

namespace velmora::testing {

class ShownDialogTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        window->setDialogRunner([this](QDialog& dialog) {
            dialog.show();
            QApplication::processEvents();
            shown = &dialog;
            inspect(dialog);
            shown = nullptr;
            return int(QDialog::Accepted);
        });
    }

    // Triggers the menu item at `path` (captions with their "&").
    void trigger(const QStringList& path)
    {
        QAction* action = findAction(window->menuBar()->actions(), path);
        ASSERT_NE(action, nullptr) << path.join(QLatin1Char('/')).toStdString();
        action->trigger();
    }

    // A control of the dialog being shown.
    template <typename T> T* control(const QString& objectName) const
    {
        T* widget = shown ? shown->findChild<T*>(objectName) : nullptr;
        EXPECT_NE(widget, nullptr) << objectName.toStdString();
        return widget;
    }

    QDialog* shown = nullptr;                                 // while `inspect` runs
    std::function<void(QDialog&)> inspect = [](QDialog&) {};  // called with each dialog shown
};

}  // namespace velmora::testing
