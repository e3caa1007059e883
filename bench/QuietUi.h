#pragma once

// A Ui for the benchmarks: shows nothing, answers every question the same way and chooses no
// file.

#include "commands/Ui.h"

namespace velmora::bench {

class QuietUi : public Ui {
public:
    explicit QuietUi(bool answer = false) : answer_(answer) {}

    void message(MessageKind, const QString&) override {}
    bool ask(MessageKind, const QString&) override { return answer_; }
    std::optional<QString> chooseFileToOpen(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFileToSave(const FileDialogRequest&) override { return std::nullopt; }

private:
    bool answer_;
};

}  // namespace velmora::bench
