/*
 * Reads a settings number field into a Word. The text is trimmed and parsed as a decimal int;
 * unparsable text, including empty text, or a value outside 0..65535 gives an error message and
 * nothing.
 */
#include "commands/editor/NumberField.h"

namespace velmora {

std::optional<Word> ReadWordField(const QString& text, Ui& ui)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        ui.message(MessageKind::Error, QStringLiteral("\"%1\" ist keine gültige ganze Zahl!").arg(text));
        return std::nullopt;
    }
    // Checked against the Word range before the cast, so 70000 is reported instead of being
    // narrowed.
    if (value < 0 || value > 65535) {
        ui.message(MessageKind::Error,
                   QStringLiteral("\"%1\" liegt nicht im Bereich von 0 bis 65535!").arg(text));
        return std::nullopt;
    }
    return static_cast<Word>(value);
}

}  // namespace velmora
