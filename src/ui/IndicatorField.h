#pragma once

// A small read-only field of the main window (dirty marker, alarm indicator).

#include <QLineEdit>

namespace velmora {

class IndicatorField : public QLineEdit {
    Q_OBJECT

public:
    IndicatorField(const QString& objectName, QWidget* parent = nullptr);
    void setColours(const QColor& background, const QColor& text);
    QSize sizeHint() const override;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace velmora
