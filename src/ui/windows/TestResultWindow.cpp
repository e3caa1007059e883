/*
 * Shows a TestResultContent in a dialog: the threshold at the top, a QTextBrowser listing each
 * test with its coloured outcome and its reasons, then the verdict, the counts and the number of
 * tests done. fillEntries writes the list and returns the places the reasons point at; each linked
 * reason gets the href "ort:<n>", where n is its place's index in places_. followLink reads n back
 * and passes that place to the handler given by setPlaceHandler, whether the link came from
 * anchorClicked or from a double-click caught by the event filter on the list's viewport.
 * showEvent scrolls to the block that fillEntries recorded for the first test with reasons, and
 * the constructor sizes the window from the list's laid-out content.
 */
#include "ui/windows/TestResultWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "storage/QtText.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/windows/DisplayColours.h"
#include "ui/windows/WindowPlacement.h"

namespace velmora {

namespace {

void setTextColour(QWidget* widget, DisplayColour colour)
{
    // The requested colour goes through ReadableOn against the widget's own base colour before it
    // becomes the text colour.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, ReadableOn(ToQColor(colour), palette.color(QPalette::Base)));
    widget->setPalette(palette);
}

// Every href that fillEntries writes starts with this prefix, and followLink ignores any link that
// does not.
const QString kPlaceLink = QStringLiteral("ort:");

struct FilledEntries {
    std::vector<FindingPlace> places;  // the places the reasons' links point at, by link number
    int firstWithReasons = -1;         // the block of the first test with reasons; -1: none
};

// Per entry: number and description in the text colour, the outcome in its colour, each reason
// indented (a link to its place, if it has one, with the place after it), a gap.
FilledEntries fillEntries(QTextBrowser* list, const std::vector<TestResultEntry>& entries)
{
    FilledEntries filled;
    std::vector<FindingPlace>& places = filled.places;
    const QColor textColour = list->palette().color(QPalette::Text);
    const QColor base = list->palette().color(QPalette::Base);
    QTextCursor cursor(list->document());
    QTextCharFormat format;
    // Each entry after the first opens a new block. The previous entry's closing insertBlock
    // therefore leaves an empty block as the gap, and no empty block stands before the first
    // entry.
    bool first = true;
    for (const TestResultEntry& entry : entries) {
        if (!first)
            cursor.insertBlock();
        first = false;
        // At this point the cursor is in the entry's first block. Only the first entry with
        // findings is recorded.
        if (filled.firstWithReasons < 0 && !entry.findings.empty())
            filled.firstWithReasons = cursor.blockNumber();
        format.setForeground(textColour);
        cursor.insertText(QStringLiteral("[%1]   ").arg(entry.number) + toQString(entry.description), format);
        cursor.insertBlock();
        format.setForeground(ReadableOn(ToQColor(entry.colour), base));
        cursor.insertText(QStringLiteral("  -->  ") + toQString(entry.outcomeText), format);
        for (const FindingLine& finding : entry.findings) {
            cursor.insertBlock();
            // Each reason gets a fresh format, so the anchor of one linked reason does not carry
            // over to the next. The indent is written before the anchor is set, so it stays
            // outside the link.
            QTextCharFormat reason;
            reason.setForeground(textColour);
            cursor.insertText(QStringLiteral("          "), reason);
            if (finding.place.field != FindingField::None) {
                reason.setAnchor(true);
                // The number is the place's index before push_back: the first linked reason gets
                // "ort:0" and the next one "ort:1". Reasons without a place take no number.
                reason.setAnchorHref(kPlaceLink + QString::number(places.size()));
                reason.setFontUnderline(true);
                reason.setForeground(list->palette().link());
                reason.setToolTip(QStringLiteral("Doppelklick oder Eingabetaste: zur Stelle im Editor"));
                places.push_back(finding.place);
            }
            QString text = toQString(finding.reason);
            // The place text shares the reason's format, so it is part of the link when there is
            // one.
            if (!finding.placeText.empty())
                text += QStringLiteral("  (%1)").arg(toQString(finding.placeText));
            cursor.insertText(text, reason);
        }
        cursor.insertBlock();
    }
    return filled;
}

}  // namespace

TestResultWindow::TestResultWindow(const TestResultContent& view, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFehlerAnzeigeForm"));
    setWindowTitle(toQString(view.caption));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setSizeGripEnabled(true);

    QLineEdit* threshold = MakeReadOnlyLine(QStringLiteral("Schwelle"), toQString(view.threshold.text), this);
    setTextColour(threshold, view.threshold.colour);
    // Capped at twice the width of "alle Meldungen".
    threshold->setMaximumWidth(threshold->fontMetrics().horizontalAdvance(QStringLiteral("alle Meldungen")) *
                               2);
    auto* thresholdLabel = new QLabel(QStringLiteral("Test-Alarm-Schwelle:"), this);
    thresholdLabel->setBuddy(threshold);

    auto* list = new QTextBrowser(this);
    list_ = list;
    list->setObjectName(QStringLiteral("Einzeltests"));
    // With openLinks off, the browser does not try to navigate to an "ort:" URL itself;
    // anchorClicked is still emitted and handled below.
    list->setOpenLinks(false);
    list->setLineWrapMode(QTextEdit::WidgetWidth);
    list->setTextInteractionFlags(Qt::TextBrowserInteraction);
    FilledEntries filled = fillEntries(list, view.entries);
    places_ = std::move(filled.places);
    firstWithReasons_ = filled.firstWithReasons;
    // Enter on a reason chosen with Tab, or a click, follows it; so does a double-click.
    connect(list, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { followLink(link.toString()); });
    // Mouse events reach the viewport, not the browser itself, so the filter sits on the viewport.
    list->viewport()->installEventFilter(this);
    auto* listLabel = new QLabel(QStringLiteral("&Einzel-Tests mit Ergebnissen:"), this);
    listLabel->setBuddy(list);

    QLineEdit* verdict =
        MakeReadOnlyLine(QStringLiteral("Gesamtergebnis"), toQString(VerdictText(view.verdict)), this);
    // Green only for Passed; every other verdict is shown in red.
    setTextColour(verdict, view.verdict == Verdict::Passed ? DisplayColour::Green : DisplayColour::Red);
    verdict->setMinimumWidth(verdict->fontMetrics().horizontalAdvance(verdict->text()) + 16);
    auto* verdictLabel = new QLabel(QStringLiteral("Gesamt-Test-Ergebnis:"), this);
    verdictLabel->setBuddy(verdict);
    // The width of four digits plus 12, shared by the three number fields.
    const int numberWidth = verdict->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
    QLineEdit* warnings = MakeReadOnlyLine(QStringLiteral("Warnungen"), QString::number(view.warnings), this);
    QLineEdit* errors = MakeReadOnlyLine(QStringLiteral("Fehler"), QString::number(view.errors), this);
    warnings->setMaximumWidth(numberWidth);
    errors->setMaximumWidth(numberWidth);
    warnings->setAccessibleName(QStringLiteral("Warnungen"));
    errors->setAccessibleName(QStringLiteral("Fehler"));
    auto* counts = new QWidget(this);
    counts->setObjectName(QStringLiteral("Anzahlen"));
    auto* countRow = new QHBoxLayout(counts);
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->addWidget(new QLabel(QStringLiteral("mit"), counts));
    countRow->addWidget(warnings);
    countRow->addWidget(new QLabel(QStringLiteral("Warnung(en)"), counts));
    countRow->addWidget(new QLabel(QStringLiteral("und"), counts));
    countRow->addWidget(errors);
    countRow->addWidget(new QLabel(QStringLiteral("Fehler"), counts));
    // When showCounts is false, the whole "mit … Fehler" row is hidden together.
    counts->setVisible(view.showCounts);

    QLineEdit* done = MakeReadOnlyLine(QStringLiteral("Anzahl"), QString::number(view.testsDone), this);
    done->setMaximumWidth(numberWidth);
    auto* doneLabel = new QLabel(QStringLiteral("insgesamt:"), this);
    doneLabel->setBuddy(done);

    QPushButton* close = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(thresholdLabel);
    top->addWidget(threshold);
    top->addStretch(1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(verdictLabel, 0, 0);
    bottom->addWidget(verdict, 0, 1);
    bottom->addWidget(counts, 0, 2);
    bottom->addWidget(doneLabel, 1, 0);
    auto* doneRow = new QHBoxLayout;
    doneRow->addWidget(done);
    doneRow->addWidget(new QLabel(QStringLiteral("Test's durchgeführt"), this));
    doneRow->addStretch(1);
    bottom->addLayout(doneRow, 1, 1, 1, 2);
    // Only column 3 stretches, which pushes the close button in column 4 to the right edge.
    bottom->setColumnStretch(3, 1);
    bottom->addWidget(close, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(listLabel);
    layout->addWidget(list, 1);
    layout->addLayout(bottom);

    // The list opens at its first test (scrolled to the first reason when shown), as wide as its
    // longest line and as high as its entries where the screen allows.
    list->moveCursor(QTextCursor::Start);
    // Only the first line of each entry is measured, with the same text fillEntries writes;
    // outcome and reason lines wrap to the width chosen here.
    int longest = 0;
    for (const TestResultEntry& entry : view.entries) {
        longest = std::max(longest,
                           list->fontMetrics().horizontalAdvance(QStringLiteral("[%1]   ").arg(entry.number) +
                                                                 toQString(entry.description)));
    }
    // At most three quarters of the available screen width, but never below kMinimumWidth, so the
    // bounds given to std::clamp stay in order.
    const int widest = std::max(kMinimumWidth, AvailableScreenSize(*this).width() * 3 / 4);
    // A longest line of 500 gives 524, which is raised to 710. A line of 2000 on a screen 1920
    // wide is held to 1440.
    const int textWidth = std::clamp(longest + 24, kMinimumWidth, widest);
    // Fixing the text width first makes the document's height below the height of its lines
    // wrapped at that width.
    list->document()->setTextWidth(textWidth);
    // The wanted list size is the text width plus both frames and a vertical scroll bar, and the
    // whole document's height plus both frames. It is passed to SizeShowing, and the result to
    // PlaceWindow.
    const QSize content(textWidth + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width(),
                        static_cast<int>(list->document()->size().height()) + 2 * list->frameWidth());
    PlaceWindow(*this, SizeShowing(*this, *list, content));
    // The close button is default and has the focus, so Enter closes the window.
    close->setFocus();
}

void TestResultWindow::showEvent(QShowEvent* event)
{
    // The base class runs first, so the list is shown before it is scrolled.
    QDialog::showEvent(event);
    // The first test with reasons at the top: what went wrong is the first thing read, and Tab
    // from the list reaches its first reason.
    if (firstWithReasons_ < 0)
        return;
    // Only fillEntries writes the document, so the block number it recorded still names the same
    // block.
    const QTextBlock block = list_->document()->findBlockByNumber(firstWithReasons_);
    const QRectF where = list_->document()->documentLayout()->blockBoundingRect(block);
    // The scroll bar counts in document pixels, so the block's top edge puts it at the top of the
    // list.
    list_->verticalScrollBar()->setValue(static_cast<int>(where.top()));
}

bool TestResultWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // anchorAt takes viewport coordinates, and because the filter sits on the viewport, the
        // event's position already is one.
        const QString link = list_->anchorAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (!link.isEmpty()) {
            followLink(link);
            // The double-click is consumed so that the browser does not act on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TestResultWindow::followLink(const QString& link)
{
    // Without a handler, or with a link of another kind, nothing happens.
    if (!link.startsWith(kPlaceLink) || !placeHandler_)
        return;
    bool ok = false;
    // A number that does not parse or lies past the end of places_ is ignored.
    const auto index = link.mid(kPlaceLink.size()).toULongLong(&ok);
    if (ok && index < places_.size())
        placeHandler_(places_[index]);
}

}  // namespace velmora
