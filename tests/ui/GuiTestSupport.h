#pragma once

// A real main window on a session in a temporary program folder, with scripted dialogs, and
// helpers that type and click as a person does.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "support/EditorRecords.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"
#include "ui/MainWindow.h"
#include "ui/ScriptedDialogs.h"
#include "ui/editor/EditorWidget.h"

namespace velmora::testing {

// Whether a menu item shows `caption`: exactly, or without the accelerator the program adds to
// captions that have none ("Daten-&Import" for "Daten-Import").
inline bool showsCaption(const QAction& action, const QString& caption)
{
    const QString text = action.text().trimmed();
    return text == caption.trimmed() || (!caption.contains(QLatin1Char('&')) &&
                                         QString(text).remove(QLatin1Char('&')) == caption.trimmed());
}

// The menu action at the end of a path of captions ("&Testen", "f&ür GRUPPE ...", ...).
inline QAction* findAction(const QList<QAction*>& actions, const QStringList& path)
{
    for (QAction* action : actions) {
        if (!showsCaption(*action, path.front()))
            continue;
        if (path.size() == 1)
            return action;
        if (QMenu* menu = action->menu())
            return findAction(menu->actions(), path.mid(1));
    }
    return nullptr;
}

// The first action with this caption (blanks around it aside) in the menus, depth first.
inline QAction* findAction(const QList<QAction*>& actions, const QString& caption)
{
    for (QAction* action : actions) {
        if (showsCaption(*action, caption))
            return action;
        if (QMenu* menu = action->menu()) {
            if (QAction* found = findAction(menu->actions(), caption))
                return found;
        }
    }
    return nullptr;
}

// Selection lists as the catalogue and the list files would give them.
inline void FillTestLists(Session& session)
{
    SubjectLists& lists = session.subjectLists;
    const std::string blank(kEmptyRow);
    lists.row1 = {"Deutsch"};
    lists.row2 = {"Mathematik"};
    lists.row3 = {"Geschichte und Politische Bildung"};
    lists.languages = {blank, "Englisch", cp1252::fromUtf8("Französisch"), "Latein", "Russisch", "Spanisch"};
    lists.sciences = {blank, "Biologie", "Chemie", "Physik"};
    lists.mainSubjects = {blank, "Biologie", "Chemie", "Englisch", cp1252::fromUtf8("Französisch"), "Physik"};
    lists.artMusic = {blank, "Kunst und Gestaltung", "Musik"};
    lists.religion = {blank, "evangelische Religion", "katholische Religion", "Philosophie"};
    lists.sport = {blank, "Sport"};
    lists.furtherSubjects = {std::string(kUnknownRow),
                             blank,
                             "Biologie",
                             "Chemie",
                             "Englisch",
                             "Informatik",
                             "Musik",
                             "Physik",
                             "Sozialkunde",
                             "Sport",
                             "Wirtschaft"};
    session.lists.classes = {"12a", "12b", "12c", "LK-Bio"};
    session.lists.tutors = {"Frau Lange", "Herr Berg"};
    session.lists.completedSubjects = {blank, "Astronomie", "Darstellendes Spiel", "Informatik"};
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        session.programFolder = folder.path() + QLatin1Char('/');
        window = std::make_unique<MainWindow>(session, windowUi);
        window->setUrlOpener([this](const QUrl& url) { openedUrls.push_back(url); });
        window->startUp();
        FillTestLists(session);
        session.schoolIdentity.Kurzname = "Gymnasium am Dom";
        window->editor()->setLists(session);
        window->refreshViews();
    }

    // The database holds `records`, all visible, the first one current.
    void useRecords(std::vector<StudentRecord> records)
    {
        session.database.replaceAll(std::move(records));
        session.database.setShowDeleted(true);
        session.database.setDirty(false);
        window->refreshViews();
    }

    template <typename T> T* find(const QString& objectName) const
    {
        T* widget = window->findChild<T*>(objectName);
        EXPECT_NE(widget, nullptr) << objectName.toStdString();
        return widget;
    }

    static void type(QWidget* widget, const QString& text)
    {
        widget->setFocus();
        for (QChar c : text) {
            const int key = c == QLatin1Char('\n') ? int(Qt::Key_Return) : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }

    // Replaces the text of a line, as selecting it and typing over it does.
    void retype(const QString& objectName, const QString& text)
    {
        auto* line = find<QLineEdit>(objectName);
        line->selectAll();
        type(line, text);
    }

    void retypeBox(const QString& objectName, const QString& text)
    {
        auto* box = find<QComboBox>(objectName);
        box->lineEdit()->selectAll();
        type(box->lineEdit(), text);
    }

    // Types at the end of a multi-line text.
    void append(const QString& objectName, const QString& text)
    {
        auto* memo = find<QPlainTextEdit>(objectName);
        memo->moveCursor(QTextCursor::End);
        type(memo, text);
    }

    void click(const QString& objectName) { find<QAbstractButton>(objectName)->click(); }

    // The lines of the student list, top to bottom.
    QStringList listLines() const
    {
        const QAbstractItemModel* rows = window->studentList()->list()->model();
        QStringList lines;
        for (int row = 0; row < rows->rowCount(); ++row)
            lines << rows->index(row, 0).data().toString();
        return lines;
    }

    // Moves to line `row` of the student list, as the arrow keys or a click do.
    void chooseLine(int row)
    {
        QListView* list = window->studentList()->list();
        list->setCurrentIndex(list->model()->index(row, 0));
    }

    void showPage(EditorWidget::Page page) { window->editor()->showPage(page); }

    BuiltInDefaults defaults;
    QTemporaryDir folder;
    Session session;
    ScriptedUi dialogs;
    ScriptedDialogs windowUi{dialogs};  // the window's QtUi, its dialogs answered by `dialogs`
    std::unique_ptr<MainWindow> window;
    std::vector<QUrl> openedUrls;
};

}  // namespace velmora::testing
