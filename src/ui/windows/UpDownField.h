#pragma once

// A read-only text with an up/down control beside it: the arrows, the cursor keys Up and Down
// and the mouse wheel over the text ask for one step; what the text shows is set from outside.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace velmora {

class UpDownField : public QWidget {
    Q_OBJECT

public:
    explicit UpDownField(const QString& objectName, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    QLineEdit* field() const { return field_; }
    QToolButton* downButton() const { return down_; }

signals:
    void stepped(int delta);  // +1 up, -1 down

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace velmora
