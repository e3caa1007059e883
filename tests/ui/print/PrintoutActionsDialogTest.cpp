/*
 * Builds a PrintoutActionsDialog from a PrintoutActionsContent and checks its layout and wiring.
 * Actions with a group name are put into one group box per name, those without a group stand
 * outside any box, and each button can be found by the object name "group/caption" or, without a
 * group, by its caption alone. Clicking a button runs that action's callback, and the "Beenden"
 * button is the default and accepts the dialog.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>

#include "ui/print/PrintoutActionsDialog.h"

using namespace velmora;

TEST(PrintoutActionsDialogTest, ButtonsStandInTheirGroupsAndRunTheirActions)
{
    QStringList pressed;
    // Each callback records "group/caption"; an empty group leaves a leading slash, as in
    // "/Gesamt-Vorschau".
    const auto action = [&pressed](const QString& group, const QString& caption) {
        return PrintoutAction{group, caption,
                              [&pressed, group, caption] { pressed << group + '/' + caption; }};
    };
    PrintoutActionsContent window;
    window.caption = QStringLiteral("schulischer Teil der Fachhochschulreife");
    window.title = QStringLiteral("Bescheinigung (Anna Muster)");
    window.actions = {action("Seite 1", "Vorschau"), action("Seite 1", "Drucken"),
                      action("Seite 2", "Vorschau"), action("Seite 2", "Drucken"),
                      action({}, "Gesamt-Vorschau"), action({}, "Gesamt-Ausdruck")};
    PrintoutActionsDialog dialog(window);
    EXPECT_EQ(dialog.windowTitle(), window.caption);
    const QList<QGroupBox*> groups = dialog.findChildren<QGroupBox*>();
    // Two boxes for "Seite 1" and "Seite 2"; the two ungrouped actions add none.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0]->findChildren<QPushButton*>().size(), 2);

    // The buttons are pressed out of their order, so the recorded order proves each button runs
    // its own callback.
    for (const char* name : {"Seite 2/Drucken", "Gesamt-Vorschau", "Seite 1/Vorschau"})
        dialog.findChild<QPushButton*>(QString::fromUtf8(name))->click();
    EXPECT_EQ(pressed, (QStringList{"Seite 2/Drucken", "/Gesamt-Vorschau", "Seite 1/Vorschau"}));

    dialog.show();
    QPushButton* close = dialog.findChild<QPushButton*>(QStringLiteral("Beenden"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isDefault());
    close->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
