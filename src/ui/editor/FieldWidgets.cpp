/*
 * Provides the editor's input widgets and their helpers. Line edits for points, grades and dates
 * show a problem by tinting their background and putting the problem text ahead of their usual
 * tooltip; ShowFieldProblem keeps that tooltip in a widget property so it can be restored. Date
 * and memo fields remember the value last set by setValue and return it unchanged until the user
 * edits, so an untouched field gives back exactly what was loaded. ChoiceBox can show a stored
 * value that is not in its list, and RadioGroup lets Tab enter the group at one button only.
 */
#include "ui/editor/FieldWidgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

#include "commands/editor/FieldChecks.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// In this Qt input mask each 9 requires a digit, and _ is shown in places not yet filled.
const QString kDateMask = QStringLiteral("99.99.99;_");

bool fitsDateMask(const QString& value)
{
    // Blanks may stand where digits are missing. For example, 01.02.03 and " 1.02.  " fit the
    // mask, but 1.2.03 does not and is shown without a mask.
    static const QRegularExpression form(QStringLiteral("^[0-9 ]{2}\\.[0-9 ]{2}\\.[0-9 ]{2}$"));
    return value.isEmpty() || form.match(value).hasMatch();
}

}  // namespace

QColor WarningColour()
{
    return QColor(255, 205, 140);
}

void ShowFieldProblem(QLineEdit* line, const QString& problem)
{
    // The hint without a problem, kept from the first time a problem was shown.
    static const char* const kHint = "velmoraHint";
    // Only the first call stores the tooltip, so a problem text shown later never becomes part of
    // the kept hint.
    if (!line->property(kHint).isValid())
        line->setProperty(kHint, line->toolTip());
    const QString hint = line->property(kHint).toString();
    if (problem.isEmpty()) {
        // With no problem, the default palette removes the tint and only the kept hint remains as
        // the tooltip.
        line->setPalette(QPalette());
        line->setToolTip(hint);
        return;
    }
    QPalette palette = line->palette();
    palette.setColor(QPalette::Base, WarningColour());
    // Black text stays readable on the light warning colour even when the theme's text colour is
    // light.
    palette.setColor(QPalette::Text, Qt::black);
    line->setPalette(palette);
    line->setToolTip(hint.isEmpty() ? problem : problem + QLatin1Char('\n') + hint);
}

void SetHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
    // A button that shows only a picture is called by its hint.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->text().isEmpty())
        button->setAccessibleName(hint);
}

QStringList ToQStringList(const std::vector<std::string>& windows1252Items)
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(windows1252Items.size()));
    for (const std::string& item : windows1252Items)
        items.append(toQString(item));
    return items;
}

QLineEdit* MakeTextLine(int maxLength, const QString& objectName, QWidget* parent)
{
    auto* line = new QLineEdit(parent);
    line->setMaxLength(maxLength);
    line->setObjectName(objectName);
    return line;
}

QLineEdit* MakeReadOnlyLine(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* line = new QLineEdit(text, parent);
    line->setObjectName(objectName);
    line->setReadOnly(true);
    // Click focus keeps a read-only line out of the Tab order, while its text can still be
    // selected with the mouse.
    line->setFocusPolicy(Qt::ClickFocus);
    return line;
}

QLineEdit* MakeShownLine(const QString& objectName, QWidget* parent)
{
    QLineEdit* line = MakeReadOnlyLine(objectName, {}, parent);
    QPalette palette = line->palette();
    // Using the window colour as the base makes the line look like a label rather than an input.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    line->setPalette(palette);
    return line;
}

PointsField::PointsField(const QString& objectName, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    // The length comes from the stored field, so the line accepts no more characters than the
    // record keeps.
    setMaxLength(FieldLength(&SemesterEntry::Bewertung));
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& shown) {
        // checksPoints_ is read on every change, so a GradeField, which clears it in its
        // constructor, never shows a points problem.
        if (checksPoints_)
            ShowFieldProblem(this, PointsProblem(shown));
    });
}

QSize PointsField::sizeHint() const
{
    const QSize base = QLineEdit::sizeHint();
    // The width fits three digits plus ten pixels for frame and margin; the height stays the line
    // edit's own.
    return {fontMetrics().horizontalAdvance(QStringLiteral("000")) + 10, base.height()};
}

void PointsField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Selecting right away could be undone by the mouse press that gave the focus, so selectAll is
    // queued until the event loop runs again.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

GradeField::GradeField(const QString& objectName, QWidget* parent) : PointsField(objectName, parent)
{
    checksPoints_ = false;
    // A grade takes the length of the stored Abschlussnote instead of a semester's points.
    setMaxLength(FieldLength(&CompletedSubjectRow::Abschlussnote));
}

DateField::DateField(const QString& objectName, QWidget* parent, Check problemOf) : QLineEdit(parent)
{
    setObjectName(objectName);
    setMaxLength(FieldLength(&StudentRecord::Geburtsdatum));
    setPlaceholderText(QStringLiteral("TT.MM.JJ"));
    if (!problemOf)
        problemOf = &DateProblem;
    // The check is given value() rather than the shown text. So an untouched field is checked on
    // its loaded value, and a masked one with blanks where _ stands.
    connect(this, &QLineEdit::textChanged, this,
            [this, problemOf] { ShowFieldProblem(this, problemOf(value())); });
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    // Pasting by keyboard goes through pasteEntry, so clipboard text first passes through
    // DateFromEntry.
    if (event->matches(QKeySequence::Paste)) {
        pasteEntry();
        return;
    }
    // With the mask full, two more digits at its end are the rest of a four-digit year.
    const QString typed = event->text();
    const bool full = !inputMask().isEmpty() && !displayText().contains(QLatin1Char('_'));
    // Example: the mask shows 01.02.19 with the cursor at its end. Typing 9 and then 8 hands
    // "01021998" to takeEntry, and DateFromEntry decides the stored form.
    if (full && typed.size() == 1 && typed[0].isDigit() && cursorPosition() >= displayText().size()) {
        overflow_ += typed;
        // The first extra digit is only held, and nothing changes on screen until the second
        // arrives.
        if (overflow_.size() == 2) {
            QString digits = displayText();
            digits.remove(QLatin1Char('.'));
            takeEntry(digits + std::exchange(overflow_, QString()));
        }
        return;
    }
    // Any other key drops a held extra digit.
    overflow_.clear();
    QLineEdit::keyPressEvent(event);
}

void DateField::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The standard paste action is found by the object name Qt gives it. Its own connection is cut
    // and pasteEntry takes over; if the action is not found, the menu pastes as usual.
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &DateField::pasteEntry);
    }
    menu->exec(event->globalPos());
}

void DateField::pasteEntry()
{
    const QString pasted = QGuiApplication::clipboard()->text();
    // Text that DateFromEntry leaves unchanged is pasted at the cursor like typed input, under the
    // mask if one is set. Any other text replaces the whole entry.
    if (DateFromEntry(pasted) == pasted) {
        paste();
        return;
    }
    takeEntry(pasted);
}

void DateField::takeEntry(const QString& entry)
{
    const QString date = DateFromEntry(entry);
    // A date that does not have the dd.mm.yy shape is shown without a mask, as its text stands.
    setInputMask(fitsDateMask(date) ? kDateMask : QString());
    setText(date);
    // The field is marked modified so that value() reads the new text instead of original_.
    setModified(true);
}

void DateField::setValue(const QString& value)
{
    original_ = value;
    setInputMask(fitsDateMask(value) ? kDateMask : QString());
    setText(value);
    // Clearing the modified flag makes value() return original_ exactly, even where the mask
    // changes how the text is shown.
    setModified(false);
}

QString DateField::value() const
{
    if (!isModified())
        return original_;
    // An unmasked entry is returned after passing through DateFromEntry.
    if (inputMask().isEmpty())
        return DateFromEntry(text());
    // The mask keeps every position: unfilled places are stored as blanks, a date without any
    // digit as the empty date.
    QString shown = displayText();
    // Example: 1_.02.__ becomes "1 .02.  ", which is returned, while __.__.__ has no digit.
    shown.replace(QLatin1Char('_'), QLatin1Char(' '));
    for (QChar c : shown) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('.'))
            return shown;
    }
    return QString();
}

MemoField::MemoField(int maxLength, const QString& objectName, QWidget* parent)
    : QPlainTextEdit(parent), maxLength_(maxLength)
{
    setObjectName(objectName);
    connect(this, &QPlainTextEdit::textChanged, this, &MemoField::keepWithinLength);
    setTabChangesFocus(true);
    // A pasted tab character is shown four spaces wide.
    setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4);
}

void MemoField::setValue(const QString& value)
{
    original_ = value;
    setPlainText(value);
    // While the document is unmodified, value() returns original_ as given, not the text as the
    // document holds it.
    document()->setModified(false);
}

int MemoField::storedLength() const
{
    const QString text = toPlainText();
    // Each line break is counted twice, so "ab\ncd" has 5 characters and counts as 6.
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

void MemoField::keepWithinLength()
{
    // trimming_ stops the textChanged signals raised by the deletions below from entering this
    // method again.
    if (trimming_ || storedLength() <= maxLength_)
        return;
    // What was just typed or pasted stands before the cursor.
    trimming_ = true;
    QTextCursor cursor = textCursor();
    // Characters are deleted backwards from the cursor until the length fits, stopping at the
    // start of the text. Example: with a maximum of 10 and 12 counted, the last two characters
    // before the cursor go.
    while (storedLength() > maxLength_ && cursor.position() > 0)
        cursor.deletePreviousChar();
    setTextCursor(cursor);
    trimming_ = false;
}

QString MemoField::value() const
{
    if (!document()->isModified())
        return original_;
    // The raw text keeps non-breaking spaces, which the plain text would turn into blanks.
    QString text = document()->toRawText();
    // Both paragraph and line separators become \n, matching the breaks that storedLength counted.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

ChoiceBox::ChoiceBox(bool editable, int maxLength, const QString& objectName, QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(objectName);
    setEditable(editable);
    // NoInsert keeps Enter in an editable box from adding its text to the list, so the list stays
    // as setItems gave it.
    setInsertPolicy(QComboBox::NoInsert);
    // Fixed lists are as wide as their longest item; editable boxes as wide as their field.
    setSizeAdjustPolicy(editable ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                 : QComboBox::AdjustToContents);
    setMaxVisibleItems(20);
    if (editable) {
        // The width is capped at 20 characters; longer values scroll inside the field.
        setMinimumContentsLength(std::min(maxLength, 20));
        lineEdit()->setMaxLength(maxLength);
        // Completion offers only items whose case matches what was typed.
        completer()->setCaseSensitivity(Qt::CaseSensitive);
    }
}

void ChoiceBox::setItems(const QStringList& items)
{
    const QString current = currentText();
    // The shown text is saved before the list is replaced and restored by setValue. The blocker
    // keeps clear() and the refill from emitting index or text changes.
    const QSignalBlocker blocker(this);
    items_ = items;
    // clear() removes any extra item along with the list, so the flag is reset here.
    hasExtraItem_ = false;
    clear();
    addItems(items);
    setValue(current);
}

void ChoiceBox::removeExtraItem()
{
    if (hasExtraItem_) {
        // The extra item is always the last one, because setValue appends it after the list.
        removeItem(count() - 1);
        hasExtraItem_ = false;
    }
}

void ChoiceBox::setValue(const QString& value)
{
    if (isEditable()) {
        // An editable box selects the matching item, or none at index -1, and then shows the text
        // as given, whether it is in the list or not.
        setCurrentIndex(findText(value));
        setEditText(value);
        // A text longer than the box shows its beginning.
        lineEdit()->setCursorPosition(0);
        return;
    }
    removeExtraItem();
    int index = findText(value);
    // A fixed box can only show items in its list, so a missing value is appended as one extra
    // item until the next setValue. Example: with 5 items, the value becomes index 5.
    if (index < 0) {
        addItem(value);
        hasExtraItem_ = true;
        index = count() - 1;
    }
    setCurrentIndex(index);
}

RadioGroup::RadioGroup(const QString& title, const QStringList& items, Qt::Orientation orientation,
                       const QString& objectName, QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this))
{
    setObjectName(objectName);
    QBoxLayout* layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                                       : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index], this);
        // Each button gets the group's name plus its index as its object name, and its index as
        // its id, which value and setValue use.
        button->setObjectName(objectName + QString::number(index));
        buttons_->addButton(button, index);
        layout->addWidget(button);
    }
    if (orientation == Qt::Horizontal)
        layout->addStretch();
    connect(buttons_, &QButtonGroup::idToggled, this, &RadioGroup::updateTabStop);
    // Only the checked button, or the first one while none is checked, takes Tab focus; the others
    // take focus by click only, so Tab enters the group once.
    updateTabStop();
}

void RadioGroup::updateTabStop()
{
    const QList<QAbstractButton*> buttons = buttons_->buttons();
    QAbstractButton* stop = buttons_->checkedButton();
    if (!stop && !buttons.isEmpty())
        stop = buttons.constFirst();
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::setValue(int index)
{
    if (QAbstractButton* button = buttons_->button(index)) {
        // Checking a button unchecks the others in the exclusive group, and idToggled then moves
        // the tab stop.
        button->setChecked(true);
        return;
    }
    // No stored item: no button is checked.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(false);
    buttons_->setExclusive(true);
    // With none checked, the first button becomes the tab stop again.
    updateTabStop();
}

int RadioGroup::value() const
{
    // checkedId gives -1 while no button is checked.
    return buttons_->checkedId();
}

QToolButton* MakeTemplateField(const QString& prefix, const QString& objectName, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(QStringLiteral("V"));
    button->setAutoRaise(false);
    const QString suffix = QStringLiteral("als / in Vorlage verwenden");
    // With an empty prefix the hint is the suffix alone; otherwise it is the prefix, one blank,
    // then the suffix.
    SetHint(button, prefix.isEmpty() ? suffix : prefix + QLatin1Char(' ') + suffix);
    return button;
}

}  // namespace velmora
