#pragma once

// Where a result, statistics or group window opens: at the size its content asks for, at least
// its layout's minimum (no label is cut) and at most the available screen; a size or position
// the person gave the window before wins. What the person gives it is kept in the settings
// ("Fenster/<objectName>") when it closes.

#include <QSize>
#include <QString>

class QAbstractScrollArea;
class QTableView;
class QWidget;

namespace velmora {

// Places `window` (before it is shown) and remembers what the person does with it.
void PlaceWindow(QWidget& window, QSize wanted);

// The window's size when `scrolled` shows `content` (its whole content, without scroll bars)
// and everything else its size hint.
QSize SizeShowing(QWidget& window, QAbstractScrollArea& scrolled, QSize content);

// The room a table needs for all its columns and `rows` of its rows, with its frame, headers
// and a vertical scroll bar.
QSize TableContentSize(const QTableView& table, int rows);

// Sizes every column of `table` to its content. A stretched last column never gets narrower than
// it was when the stretching began, so the stretching begins again after the sizing: otherwise
// that column widens once the window is shown and goes under a scroll bar.
void FitColumnsToContents(QTableView& table);

// The file that keeps the sizes and positions ("velmora.conf" in the user's settings folder).
QString WindowSettingsFile();
// What keeps that file from being read, in German; empty when it may be read (or is missing).
// A FIFO would hang the program and a huge file flood its memory once the settings are read, so
// such a file is left alone: windows open at their own sizes and nothing is remembered.
QString WindowSettingsProblem(const QString& path = WindowSettingsFile());

// The available size of the screen the window will open on.
QSize AvailableScreenSize(const QWidget& window);

}  // namespace velmora
