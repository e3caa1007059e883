/*
 * Hands out Alt-key letters for captions. AcceleratorOf reads the letter a caption already
 * carries. WithFreeAccelerator picks a letter missing from a shared string of taken letters and
 * adds it there. Both CompleteAccelerators first collect every letter their items already carry,
 * so a letter given out later never clashes with one set by hand, and only then fill in the rest.
 * AcceleratorsIn gathers the letters a widget's controls already use, so a caller can start the
 * taken string with them.
 */
#include "ui/Accelerators.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace velmora {

namespace {

// True at the start of the caption or after a character that is neither letter nor digit: in "Neu
// laden", index 4 ('l') starts a word and index 5 ('a') does not.
bool startsWord(const QString& caption, qsizetype index)
{
    return index == 0 || !caption[index - 1].isLetterOrNumber();
}

}  // namespace

QChar AcceleratorOf(const QString& caption)
{
    // The loop stops one short of the end, since a trailing '&' has no character to mark.
    for (qsizetype index = 0; index + 1 < caption.size(); ++index) {
        if (caption[index] != QLatin1Char('&'))
            continue;
        if (caption[index + 1] != QLatin1Char('&'))
            return caption[index + 1].toLower();
        ++index;  // "&&" is a plain ampersand
    }
    return {};
}

QString WithFreeAccelerator(const QString& caption, QString& taken)
{
    if (const QChar own = AcceleratorOf(caption); !own.isNull()) {
        taken += own;
        return caption;
    }
    // Two passes, word starts first and then any other letter. For "Neu laden" with 'n' already
    // taken, the first pass skips index 0 and picks 'l' at index 4, giving "Neu &laden".
    for (const bool wordStarts : {true, false}) {
        for (qsizetype index = 0; index < caption.size(); ++index) {
            const QChar letter = caption[index].toLower();
            if (!letter.isLetterOrNumber() || letter == QLatin1Char('&') || taken.contains(letter) ||
                startsWord(caption, index) != wordStarts)
                continue;
            taken += letter;
            // The '&' goes in front of the original character, so its case stays as written; the
            // lower-case form joins `taken`, so 'L' and 'l' count as one letter.
            return caption.left(index) + QLatin1Char('&') + caption.mid(index);
        }
    }
    return caption;
}

void CompleteAccelerators(QMenu& menu)
{
    QString taken;
    const QList<QAction*> items = menu.actions();
    for (const QAction* item : items) {
        if (const QChar own = AcceleratorOf(item->text()); !own.isNull())
            taken += own;
    }
    for (QAction* item : items) {
        // Separators are left alone, and items that already carry a letter keep it.
        if (!item->isSeparator() && AcceleratorOf(item->text()).isNull())
            item->setText(WithFreeAccelerator(item->text(), taken));
    }
}

QString AcceleratorsIn(const QWidget& widget)
{
    QString letters;
    const auto note = [&letters](const QString& caption) {
        if (const QChar letter = AcceleratorOf(caption); !letter.isNull())
            letters += letter;
    };
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        note(button->text());
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        // Only a label with a buddy is counted, because in Qt a label's mnemonic does nothing
        // without a buddy to receive the focus.
        if (label->buddy())
            note(label->text());
    }
    for (const QGroupBox* box : widget.findChildren<QGroupBox*>())
        note(box->title());
    return letters;
}

QString CompleteAccelerators(const QList<QAbstractButton*>& buttons, QString taken)
{
    for (const QAbstractButton* button : buttons) {
        if (const QChar own = AcceleratorOf(button->text()); !own.isNull())
            taken += own;
    }
    for (QAbstractButton* button : buttons) {
        if (!button->text().isEmpty() && AcceleratorOf(button->text()).isNull())
            button->setText(WithFreeAccelerator(button->text(), taken));
    }
    return taken;
}

}  // namespace velmora
