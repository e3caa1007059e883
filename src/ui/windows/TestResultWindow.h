#pragma once

// The test result window ("Test: " + titel): the alarm threshold, the single tests with their
// coloured outcomes, the verdict with the numbers of warnings and errors, and the number of
// tests done. It shows a TestResultContent and changes nothing.

#include <QDialog>

#include "rules/TestResultContent.h"

namespace velmora {

class TestResultWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 710;
    static constexpr int kMinimumHeight = 305;

    explicit TestResultWindow(const TestResultContent& view, QWidget* parent = nullptr);
};

}  // namespace velmora
