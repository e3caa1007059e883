/*
 * Wraps a window-modal QProgressDialog for a run of `total` steps; the caller reports progress
 * through step() and stops once it returns false.
 */
#include "ui/windows/RunProgressDialog.h"

namespace velmora {

namespace {

// Updating the dialog lets the window system work; a few times a second is enough.
constexpr int kUpdateMilliseconds = 40;

}  // namespace

RunProgressDialog::RunProgressDialog(const QString& label, int total, QWidget* parent)
    : dialog_(label, QStringLiteral("Abbrechen"), 0, total, parent)
{
    dialog_.setObjectName(QStringLiteral("Fortschritt"));
    dialog_.setWindowTitle(QStringLiteral("Gruppen-Lauf"));
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(kShowAfterMilliseconds);
    // With neither auto-close nor auto-reset, reaching the maximum leaves the dialog open and its
    // value in place.
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setValue(0);
    sinceUpdate_.start();
}

void RunProgressDialog::makeFileWork()
{
    dialog_.setWindowTitle(QStringLiteral("Datei"));
    dialog_.setCancelButton(nullptr);
}

bool RunProgressDialog::step(int done)
{
    // Reaching the maximum always updates, so the last step shows even within 40 ms of the
    // previous update.
    if (done >= dialog_.maximum() || sinceUpdate_.elapsed() >= kUpdateMilliseconds) {
        dialog_.setValue(done);
        sinceUpdate_.restart();
    }
    return !dialog_.wasCanceled();
}

}  // namespace velmora
