/*
 * Shows a long message in a resizable dialog: a style icon beside a read-only, selectable text
 * field, and an OK button below. The constructor measures the text to size the window, then hands
 * it to the window placement helpers. TallerThanScreen lets a caller decide whether a plain
 * QMessageBox would fit or whether this dialog is needed.
 */
#include "ui/dialogs/LongMessageDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialogs/DialogParts.h"
#include "ui/windows/WindowPlacement.h"

namespace velmora {

namespace {

// Maps the message box icon to the style's pixmap; Information and NoIcon both fall through to the
// information pixmap, so the label always shows an icon.
QStyle::StandardPixmap standardPixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Information:
    case QMessageBox::NoIcon:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace

LongMessageDialog::LongMessageDialog(QMessageBox::Icon icon, const QString& title, const QString& text,
                                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LangeMeldung"));
    setWindowTitle(title);
    setSizeGripEnabled(true);

    auto* iconLabel = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(standardPixmapOf(icon), nullptr, this).pixmap(iconSize));
    iconLabel->setAlignment(Qt::AlignTop);

    auto* shown = new QPlainTextEdit(text, this);
    shown->setObjectName(QStringLiteral("Meldungstext"));
    shown->setAccessibleName(title);
    shown->setReadOnly(true);
    shown->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text can be selected by mouse and keyboard but not edited, so it can be copied.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    QPushButton* ok = MakeDialogButton(QStringLiteral("&OK"), QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(iconLabel);
    row->addWidget(shown, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addLayout(MakeButtonRow({}, {ok}));

    // As wide as the longest line and as high as the text, within the screen.
    int widest = 0;
    // For example, "ab\ncdef" splits into two lines: the width is that of "cdef" plus both frames
    // and 8 pixels, and the height is three line spacings, one more than the number of lines.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        widest = std::max(widest, shown->fontMetrics().horizontalAdvance(line));
    const QSize content(widest + 2 * shown->frameWidth() + 8,
                        shown->fontMetrics().lineSpacing() * static_cast<int>(lines.size() + 1));
    PlaceWindow(*this, SizeShowing(*this, *shown, content));
    // Focus goes to OK so that Return or Space closes the dialog at once instead of acting in the
    // text.
    ok->setFocus();
}

bool TallerThanScreen(const QMessageBox& box)
{
    // For example, on a screen with 1000 pixels of available height, a box whose size hint is
    // taller than 900 pixels counts as too tall; the integer division rounds down.
    return box.sizeHint().height() > AvailableScreenSize(box).height() * 9 / 10;
}

}  // namespace velmora
