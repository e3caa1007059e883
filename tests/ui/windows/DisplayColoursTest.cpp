#include <QColor>
#include <gtest/gtest.h>

#include "ui/windows/DisplayColours.h"

using namespace velmora;

namespace {

// On the usual white the result colours stay as they are; on the black of a high-contrast
// scheme the dark ones are lightened (dark blue on black is unreadable), the light ones kept.
TEST(DisplayColoursTest, ResultColoursStayReadableOnDarkSchemes)
{
    const DisplayColour all[] = {DisplayColour::Black,  DisplayColour::Blue,    DisplayColour::Green,
                                 DisplayColour::Purple, DisplayColour::Fuchsia, DisplayColour::Red};
    for (DisplayColour colour : all) {
        const QColor shown = ToQColor(colour);
        EXPECT_EQ(ReadableOn(shown, Qt::white), shown) << shown.name().toStdString();
        const QColor onBlack = ReadableOn(shown, Qt::black);
        EXPECT_GE(onBlack.lightness(), shown.lightness()) << shown.name().toStdString();
    }
    EXPECT_GT(ReadableOn(ToQColor(DisplayColour::Blue), Qt::black).lightness(), 150);
    EXPECT_GE(ReadableOn(ToQColor(DisplayColour::Black), Qt::black).lightness(), 90);
    EXPECT_EQ(ReadableOn(ToQColor(DisplayColour::Fuchsia), Qt::black), ToQColor(DisplayColour::Fuchsia));
}

}  // namespace
