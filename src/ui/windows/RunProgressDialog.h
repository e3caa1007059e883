#pragma once

// The progress of a long group run: a QProgressDialog that appears once the run has taken half
// a second and can be cancelled with "Abbrechen". Reading or writing a file shows the same
// dialog, titled "Datei" and without "Abbrechen".

#include <QElapsedTimer>
#include <QProgressDialog>

#include "commands/port/Ui.h"

namespace velmora {

class RunProgressDialog final : public RunProgress {
public:
    static constexpr int kShowAfterMilliseconds = 500;

    RunProgressDialog(const QString& label, int total, QWidget* parent);
    bool step(int done) override;
    // The dialog of work on a file, which cannot be cancelled.
    void makeFileWork();

    QProgressDialog& dialog() { return dialog_; }

private:
    QProgressDialog dialog_;
    QElapsedTimer sinceUpdate_;
};

}  // namespace velmora
