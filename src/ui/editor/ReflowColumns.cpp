/*
 * Places its columns by hand, without a layout. heightForWidth and arrange share fitsSideBySide
 * and sideBySideWidths, so the height reported for a width matches the arrangement later made at
 * that width. Side by side, each column gets its minimum width plus a stretch share of the rest.
 * Otherwise every column takes the full width, one below the other. arrange runs on each resize
 * and each LayoutRequest, and calls updateGeometry when the mode flips, so the parent asks for the
 * new height.
 */
#include "ui/editor/ReflowColumns.h"

#include <QEvent>
#include <QLayout>
#include <algorithm>

namespace velmora {

ReflowColumns::ReflowColumns(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ReflowColumns::addColumn(QLayout* content, int stretch)
{
    // The layout gets a bare wrapper widget with its margins cleared, so its edges line up with
    // widget columns.
    auto* column = new QWidget(this);
    content->setContentsMargins(0, 0, 0, 0);
    column->setLayout(content);
    addColumn(column, stretch);
}

void ReflowColumns::addColumn(QWidget* content, int stretch)
{
    // No layout owns the column, so only arrange ever sets its geometry.
    content->setParent(this);
    columns_.push_back({content, stretch});
    updateGeometry();
}

bool ReflowColumns::fitsSideBySide(int width) const
{
    // Minimum widths 300 and 200 with a gap of 12 need 512. A width of 511 stacks them.
    int needed = sideBySideSpacing_ * std::max(0, static_cast<int>(columns_.size()) - 1);
    for (const Column& column : columns_)
        needed += column.widget->minimumSizeHint().width();
    return width >= needed;
}

std::vector<int> ReflowColumns::sideBySideWidths(int width) const
{
    // Each column its minimum width, the rest by stretch (the rounding rest to the last).
    int totalStretch = 0;
    // Width 612, minimum widths 300 and 200, stretches 1 and 2, gap 12: extra 100, shares 33 and
    // 66, the remaining 1 to the last column, giving widths 333 and 267.
    int extra = width - sideBySideSpacing_ * (static_cast<int>(columns_.size()) - 1);
    for (const Column& column : columns_) {
        totalStretch += column.stretch;
        extra -= column.widget->minimumSizeHint().width();
    }
    // Below the needed width every column keeps exactly its minimum width.
    extra = std::max(0, extra);
    std::vector<int> widths;
    int given = 0;
    for (const Column& column : columns_) {
        const int share = totalStretch > 0 ? extra * column.stretch / totalStretch : 0;
        widths.push_back(column.widget->minimumSizeHint().width() + share);
        given += share;
    }
    if (!widths.empty())
        widths.back() += extra - given;
    return widths;
}

int ReflowColumns::heightAt(const QWidget* column, int width)
{
    const int height = column->hasHeightForWidth() ? column->heightForWidth(width) : -1;
    // A column without heightForWidth gives -1, which drops out. No column is placed shorter than
    // its size hint.
    return std::max({height, column->sizeHint().height(), column->minimumSizeHint().height()});
}

QSize ReflowColumns::sizeHint() const
{
    // The side-by-side arrangement at the columns' preferred widths.
    int width = sideBySideSpacing_ * std::max(0, static_cast<int>(columns_.size()) - 1);
    int height = 0;
    for (const Column& column : columns_) {
        width += column.widget->sizeHint().width();
        height = std::max(height, column.widget->sizeHint().height());
    }
    return {width, height};
}

QSize ReflowColumns::minimumSizeHint() const
{
    // As narrow as the widest column. The height is the least of any arrangement; the height
    // at a given width comes from heightForWidth, which layouts and scroll areas ask.
    int width = 0;
    int height = 0;
    for (const Column& column : columns_) {
        width = std::max(width, column.widget->minimumSizeHint().width());
        height = std::max(height, column.widget->minimumSizeHint().height());
    }
    return {width, height};
}

int ReflowColumns::heightForWidth(int width) const
{
    if (fitsSideBySide(width)) {
        const std::vector<int> widths = sideBySideWidths(width);
        int height = 0;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            height = std::max(height, heightAt(columns_[i].widget, widths[i]));
        return height;
    }
    int height = stackedSpacing_ * std::max(0, static_cast<int>(columns_.size()) - 1);
    for (const Column& column : columns_)
        height += heightAt(column.widget, width);
    return height;
}

bool ReflowColumns::event(QEvent* event)
{
    // A column whose needs changed asks its parent, which has no layout, to arrange again.
    if (event->type() == QEvent::LayoutRequest) {
        // updateGeometry passes the changed needs on to this widget's parent. arrange places the
        // columns again at once, since no layout would do it here.
        updateGeometry();
        arrange();
        return true;
    }
    return QWidget::event(event);
}

void ReflowColumns::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void ReflowColumns::arrange()
{
    if (columns_.empty())
        return;
    const int width = this->width();
    const int height = this->height();
    int totalStretch = 0;
    for (const Column& column : columns_)
        totalStretch += column.stretch;
    const bool wasStacked = stacked_;
    // Decided anew at each call from the current width, with the same test heightForWidth uses.
    stacked_ = !fitsSideBySide(width);

    if (!stacked_) {
        const std::vector<int> widths = sideBySideWidths(width);
        int x = 0;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            // Side by side, each column fills the full height of this widget.
            columns_[i].widget->setGeometry(x, 0, widths[i], height);
            x += widths[i] + sideBySideSpacing_;
        }
    } else {
        // One below the other, each as high as it needs; extra height to the stretching ones.
        std::vector<int> heights;
        int used = stackedSpacing_ * (static_cast<int>(columns_.size()) - 1);
        for (const Column& column : columns_) {
            heights.push_back(heightAt(column.widget, width));
            used += heights.back();
        }
        const int extra = std::max(0, height - used);
        int y = 0;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            // Integer division can leave a few pixels of extra height unassigned below the last
            // column.
            const int share = totalStretch > 0 ? extra * columns_[i].stretch / totalStretch : 0;
            columns_[i].widget->setGeometry(0, y, width, heights[i] + share);
            y += heights[i] + share + stackedSpacing_;
        }
    }
    // Only a change of mode alters the height needed for a width, so only then is the parent asked
    // to lay out again.
    if (stacked_ != wasStacked)
        updateGeometry();
}

}  // namespace velmora
