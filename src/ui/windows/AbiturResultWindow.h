#pragma once

// The Abitur result window: Block I to III, total points and average grade as read-only
// fields, the conditions and the verdict of the computation in memos, and the result label.
// Parts whose text is empty are hidden. It shows an AbiturResultContent and changes nothing.

#include <QDialog>

#include "compute/AbiturResultContent.h"

namespace velmora {

class AbiturResultWindow : public QDialog {
    Q_OBJECT

public:
    explicit AbiturResultWindow(const AbiturResultContent& view, QWidget* parent = nullptr);
};

}  // namespace velmora
