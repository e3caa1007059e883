#pragma once

// Columns of an editor page that stand side by side where the page is wide enough for all of
// them and one below the other in a narrow window, so that the page scrolls only vertically
// instead of cutting its right-hand controls off. The columns are placed by hand rather than
// by a layout, so that the height for a width is known before they are arranged.

#include <QWidget>
#include <vector>

class QLayout;

namespace velmora {

class ReflowColumns : public QWidget {
    Q_OBJECT

public:
    explicit ReflowColumns(QWidget* parent = nullptr);

    // Adds a column holding `content`; `stretch` shares the extra width while side by side
    // and, stacked, the extra height.
    void addColumn(QLayout* content, int stretch = 1);
    void addColumn(QWidget* content, int stretch = 1);
    // The gap between columns side by side; stacked columns keep a small one.
    void setSpacing(int spacing) { sideBySideSpacing_ = spacing; }

    bool stacked() const { return stacked_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Column {
        QWidget* widget;
        int stretch;
    };

    bool fitsSideBySide(int width) const;
    // The widths of the columns side by side in `width`.
    std::vector<int> sideBySideWidths(int width) const;
    static int heightAt(const QWidget* column, int width);
    void arrange();

    std::vector<Column> columns_;
    int sideBySideSpacing_ = 12;
    int stackedSpacing_ = 6;
    bool stacked_ = false;
};

}  // namespace velmora
