#pragma once

// The test result window ("Test: " + titel): the alarm threshold, the single tests with their
// coloured outcomes and the reasons under them, the verdict with the numbers of warnings and
// errors, and the number of tests done. It shows a TestResultContent and changes nothing; a
// reason with a place leads there (double-click, click or Enter) when the window was given a
// way to the editor.

#include <QDialog>
#include <functional>
#include <vector>

#include "rules/TestResultContent.h"

class QTextBrowser;

namespace velmora {

class TestResultWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 710;
    static constexpr int kMinimumHeight = 305;

    explicit TestResultWindow(const TestResultContent& view, QWidget* parent = nullptr);

    // What following a reason does: the main window brings its editor to the place.
    void setPlaceHandler(std::function<void(const FindingPlace&)> handler)
    {
        placeHandler_ = std::move(handler);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followLink(const QString& link);

    QTextBrowser* list_ = nullptr;
    std::vector<FindingPlace> places_;  // the places the reasons' links point at, by link number
    int firstWithReasons_ = -1;         // the list's block of the first test with reasons; -1: none
    std::function<void(const FindingPlace&)> placeHandler_;
};

}  // namespace velmora
