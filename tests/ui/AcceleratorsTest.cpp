#include <QStringList>
#include <gtest/gtest.h>

#include "ui/Accelerators.h"

using namespace velmora;

namespace {

// Captions of one window or menu in order, and what they show: a caption keeps its own
// accelerator, the others take the first free letter, a word's first letter first.
TEST(AcceleratorsTest, EveryCaptionGetsAFreeLetter)
{
    const std::pair<QStringList, QStringList> cases[] = {
        {{QStringLiteral("Schreibgeschützt öffnen"), QStringLiteral("Trotzdem öffnen"),
          QStringLiteral("Abbrechen")},
         {QStringLiteral("&Schreibgeschützt öffnen"), QStringLiteral("&Trotzdem öffnen"),
          QStringLiteral("&Abbrechen")}},
        // "Speichern unter ..." takes the next word's letter, "Schließen" a letter inside.
        {{QStringLiteral("S&peichern"), QStringLiteral("Speichern unter ..."), QStringLiteral("Schließen")},
         {QStringLiteral("S&peichern"), QStringLiteral("&Speichern unter ..."),
          QStringLiteral("S&chließen")}},
        {{QStringLiteral("1. Semester"), QStringLiteral("2. Semester"), QStringLiteral("Ton && Bild")},
         {QStringLiteral("&1. Semester"), QStringLiteral("&2. Semester"), QStringLiteral("&Ton && Bild")}},
        // No letter left: the caption stays as it is.
        {{QStringLiteral("ab"), QStringLiteral("ba"), QStringLiteral("ab")},
         {QStringLiteral("&ab"), QStringLiteral("&ba"), QStringLiteral("ab")}},
    };
    for (const auto& [captions, shown] : cases) {
        QString taken;
        QStringList result;
        for (const QString& caption : captions)
            result << WithFreeAccelerator(caption, taken);
        EXPECT_EQ(result, shown) << captions.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(AcceleratorOf(QStringLiteral("Seiten&breite")), QLatin1Char('b'));
    EXPECT_EQ(AcceleratorOf(QStringLiteral("Ton && Bild")), QChar());
}

}  // namespace
