#pragma once

// Pieces the statistics windows share: the count fields, the label of the students taken, the
// button row.

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <string_view>

#include "evaluation/StatisticsGrid.h"

namespace velmora {

QString StatisticsText(std::string_view utf8);

// A read-only count field with its label before it, added to `row`.
QLineEdit* AddCountField(QHBoxLayout* row, std::string_view label, const std::string& value,
                         const QString& objectName, QWidget* parent);

// The label of the students taken (`bedingungen`), bold.
QLabel* MakeScopeLabel(const std::string& bedingungen, QWidget* parent);

// "Kopieren" at the left, "Beenden" (closes; default, has the focus) at the right.
QHBoxLayout* MakeStatisticsButtons(const StatisticsGrid& grid, QDialog* dialog);

}  // namespace velmora
