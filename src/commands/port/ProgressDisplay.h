#pragma once

// The progress of long runs and of file work, as the Ui port shows it.

#include <QString>
#include <memory>

namespace velmora {

// The progress of a long run, shown while it lasts.
class RunProgress {
public:
    virtual ~RunProgress() = default;  // the run is over: the display closes
    // Called after each record of the run with the number of records done; false once the
    // person has cancelled the run.
    virtual bool step(int done) = 0;
};

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;

    // A run over `total` records begins; `label` says what it does. A `total` of 0 is work on
    // a file that reports no steps: the program shows that it is busy.
    virtual std::unique_ptr<RunProgress> startProgress(const QString& label, int total) = 0;
    // Reading or writing a file of `total` records: its steps are shown as a run's, but the work
    // cannot be cancelled (a half-read or half-written file helps nobody).
    virtual std::unique_ptr<RunProgress> startFileProgress(const QString& label, int total) = 0;
};

// A run that goes on to the end and shows nothing: for callers without a person.
class UncancelledProgress final : public RunProgress {
public:
    bool step(int) override { return true; }
};

}  // namespace velmora
