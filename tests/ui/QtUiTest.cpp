#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/QtUi.h"

using namespace velmora;

namespace {

TEST(QtUiTest, QuestionsBeforeDestructiveActionsDefaultToNo)
{
    for (const bool destructive : {false, true}) {
        QMessageBox box;
        QtUi::buildQuestion(box, destructive);
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text(), destructive ? QStringLiteral("Nein") : QStringLiteral("Ja"));
        EXPECT_EQ(box.escapeButton(), box.buttons().at(1));
    }
}

}  // namespace
