#pragma once

// Holds a part of a page that scrolls only sideways: it is always as high as its content and
// its scroll bar, so the page around it scrolls up and down for both. The content should
// leave extra height below its last line (a stretching empty row).

#include <QScrollArea>

namespace velmora {

class SidewaysScroller : public QScrollArea {
    Q_OBJECT

public:
    SidewaysScroller(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int neededHeight() const;
};

}  // namespace velmora
