#pragma once

// The editor's input controls. Each shows one value of EditorFields and gives it back exactly
// as it was shown unless the person changed it, so an untouched control never changes a byte
// of the record (Qt normalises some texts, and an input mask rewrites what it is given).

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QToolButton>
#include <functional>

#include "data/StudentRecord.h"

class QButtonGroup;

namespace velmora {

// The number of characters of a record text field: the length of the control that edits it.
template <typename Row, std::size_t N> constexpr int FieldLength(Text<N> Row::*)
{
    return static_cast<int>(N);
}

// A line for a text field of `maxLength` characters.
QLineEdit* MakeTextLine(int maxLength, const QString& objectName, QWidget* parent = nullptr);
// A read-only line showing `text`: it can be selected with the mouse and copied, and the tab
// key passes it by.
QLineEdit* MakeReadOnlyLine(const QString& objectName, const QString& text, QWidget* parent = nullptr);
// A read-only line for values the editor only shows, on the window's background.
QLineEdit* MakeShownLine(const QString& objectName, QWidget* parent = nullptr);

// The colour of a value the program keeps but cannot compute with.
QColor WarningColour();

// Shows a line in the warning colour with `problem` leading its tool tip; an empty problem
// brings back the normal look and hint.
void ShowFieldProblem(QLineEdit* line, const QString& problem);

// Two-character points ("00".."15", "--"); the whole text is selected on entry so that
// typing replaces it. Other texts are kept but shown in the warning colour.
class PointsField : public QLineEdit {
public:
    explicit PointsField(const QString& objectName, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool checksPoints_ = true;
};

// A one-character grade.
class GradeField : public PointsField {
public:
    explicit GradeField(const QString& objectName, QWidget* parent = nullptr);
};

// A date "TT.MM.JJ" with the input mask "  .  .  ". A stored value of another form is shown
// and edited as plain text. Eight digits typed or pasted ("05092007") and a pasted date with a
// four-digit year give the stored form (DateFromEntry). A text `problemOf` objects to (by
// default: no calendar date) is shown in the warning colour with the reason.
class DateField : public QLineEdit {
public:
    using Check = std::function<QString(const QString&)>;
    explicit DateField(const QString& objectName, QWidget* parent = nullptr, Check problemOf = {});
    void setValue(const QString& value);
    QString value() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteEntry();
    void takeEntry(const QString& entry);

    QString original_;
    QString overflow_;  // digits typed behind the full mask: the rest of a four-digit year
};

// A multi-line text of at most `maxLength` stored characters (a line break is stored as two);
// typing or pasting beyond that is cut at once, where the person sees it.
class MemoField : public QPlainTextEdit {
public:
    MemoField(int maxLength, const QString& objectName, QWidget* parent = nullptr);
    void setValue(const QString& value);
    QString value() const;

private:
    int storedLength() const;
    void keepWithinLength();

    QString original_;
    int maxLength_;
    bool trimming_ = false;
};

// A selection box. Editable boxes offer their items and take any typed text; fixed boxes
// offer only their items, plus the stored value when it is none of them.
class ChoiceBox : public QComboBox {
public:
    ChoiceBox(bool editable, int maxLength, const QString& objectName, QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    void setValue(const QString& value);
    QString value() const { return currentText(); }

private:
    void removeExtraItem();

    QStringList items_;
    bool hasExtraItem_ = false;
};

// A radio group; -1 when no item is selected.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& title, const QStringList& items, Qt::Orientation orientation,
               const QString& objectName, QWidget* parent = nullptr);
    void setValue(int index);
    int value() const;

private:
    // Tab enters the group on its checked option (the first when none is); the arrow keys
    // move between the options.
    void updateTabStop();

    QButtonGroup* buttons_;
};

// The small "als / in Vorlage verwenden" buttons; `prefix` begins the hint.
QToolButton* MakeTemplateField(const QString& prefix, const QString& objectName, QWidget* parent = nullptr);

// Hint of a control: the tool tip and the status bar text; a button without a caption is also
// called by it (its accessible name).
void SetHint(QWidget* widget, const QString& hint);

QStringList ToQStringList(const std::vector<std::string>& windows1252Items);

}  // namespace velmora
